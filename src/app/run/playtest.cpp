#include "app/run/playtest.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace gloam {

std::vector<std::string> splitWords(const std::string& line, bool& ok) {
  std::vector<std::string> out;
  ok = true;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    if (line[i] == '"') {
      std::string word;
      ++i;
      while (i < line.size() && line[i] != '"') {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i++];
      }
      if (i >= line.size()) {
        ok = false;
        return out;
      }
      ++i;
      out.push_back(word);
    } else {
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
      out.push_back(line.substr(i, j - i));
      i = j;
    }
  }
  return out;
}

namespace {

// How many words each verb needs at least.
const std::vector<std::pair<std::string, std::size_t>> kVerbs = {
    {"tap", 0},    {"down", 0},      {"up", 0},       {"press", 1},   {"release", 1}, {"key", 1},
    {"hold", 3},   {"walk-to", 1},   {"turn-to", 1},  {"button", 1},  {"shot", 1},    {"expect", 1},
    {"set", 2},    {"timescale", 1}, {"store", 3},    {"log", 1},     {"load", 1},    {"toggle", 1},
    {"slider", 2}, {"call", 3},      {"activate", 2}, {"move-to", 2}, {"look", 1},    {"quality", 1},
};

}  // namespace

bool parseNumber(const std::string& s, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

bool parsePlaytest(const std::string& path, Playtest& out, PlaytestError& error) {
  out.file = path;
  std::ifstream in(path);
  if (!in) {
    error = {path, 0, "cannot read the script"};
    return false;
  }
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = raw;
    if (auto hash = line.find('#'); hash != std::string::npos && line.find('"') > hash) line = line.substr(0, hash);
    bool ok = true;
    auto words = splitWords(line, ok);
    if (!ok) {
      error = {path, lineNo, "unclosed quote"};
      return false;
    }
    if (words.empty()) continue;
    if (words[0] == "scene") {
      if (words.size() != 2) return error = {path, lineNo, "scene takes one scene (file, index or name)"}, false;
      out.scene = words[1];
      continue;
    }
    if (words[0] == "end") {
      if (words.size() != 2 || !parseNumber(words[1], out.end))
        return error = {path, lineNo, "end takes a time in seconds"}, false;
      continue;
    }
    if (words[0] == "seed") {
      if (words.size() != 4 || (words[1] != "int" && words[1] != "float" && words[1] != "text"))
        return error = {path, lineNo, "seed takes: int|float|text KEY VALUE"}, false;
      out.storeSeedKinds.push_back(words[1]);
      out.storeSeed.emplace_back(words[2], words[3]);
      continue;
    }
    if (words[0] != "at" || words.size() < 3)
      return error = {path, lineNo, "expected 'at SECONDS VERB ...', 'scene', 'seed' or 'end'"}, false;
    PlaytestStep step;
    step.line = lineNo;
    step.text = raw;
    if (!parseNumber(words[1], step.at) || step.at < 0)
      return error = {path, lineNo, "'" + words[1] + "' is not a time in seconds"}, false;
    step.verb = words[2];
    step.args.assign(words.begin() + 3, words.end());
    auto verb = std::find_if(kVerbs.begin(), kVerbs.end(), [&](auto& v) { return v.first == step.verb; });
    if (verb == kVerbs.end()) return error = {path, lineNo, "unknown command '" + step.verb + "'"}, false;
    if (step.args.size() < verb->second)
      return error = {path, lineNo, "'" + step.verb + "' needs " + std::to_string(verb->second) + " more word(s)"},
             false;
    out.steps.push_back(std::move(step));
  }
  std::stable_sort(out.steps.begin(), out.steps.end(), [](auto& a, auto& b) { return a.at < b.at; });
  if (out.end < 0) out.end = out.steps.empty() ? 1.0 : out.steps.back().at + 0.5;
  return true;
}

}  // namespace gloam
