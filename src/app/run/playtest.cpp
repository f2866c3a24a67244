/*
 * Turns a playtest script into a Playtest, one line at a time. Each line loses its comment, is
 * split into words and is matched to a verb table entry, which fills the arguments by name. Header
 * lines then change the setup of the run at once, while timed lines are collected as steps and
 * sorted by time at the end. The first bad line stops the parse with its number and a message,
 * leaving in `out` what was read before it.
 */
#include "app/run/playtest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace gloam {

std::vector<std::string> splitWords(const std::string& line, bool& ok) {
  std::vector<std::string> out;
  ok = true;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    // A quote opens a quoted word only at the start of a word. `""` gives an empty word, which is
    // how a script passes an empty text.
    if (line[i] == '"') {
      std::string word;
      ++i;
      while (i < line.size() && line[i] != '"') {
        // A backslash takes the next character as it is: \" is a quote and \n is the letter n, not
        // a line break.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i++];
      }
      // The line ended inside the quotes. `out` holds only the words before it, so callers must
      // check `ok` first.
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

bool parseNumber(std::string_view s, double& out) {
  // from_chars takes no sign but '-', no spaces and no hex here; it reads the same in every locale.
  double d = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
  // Exponents are fine, so "1e3" is 1000. from_chars itself accepts "inf" and "nan", hence the
  // isfinite test. `out` keeps its old value on failure.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(d)) return false;
  out = d;
  return true;
}

bool parseScreenSize(std::string_view s, int& w, int& h) {
  const auto x = s.find('x');
  // "1920x1080" is cut at the first x; "1920x1080x2" fails because "1080x2" is no whole number.
  // `w` and `h` may have been written even when the result is false.
  return x != std::string_view::npos && parseInteger(s.substr(0, x), w) && parseInteger(s.substr(x + 1), h) && w > 0 &&
         h > 0 && w <= 16384 && h <= 16384;
}

bool parseInteger(std::string_view s, int& out) {
  int i = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
  // A number too large for an int, as 3000000000, sets `ec` and is refused rather than cut down.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return false;
  out = i;
  return true;
}

namespace {

// Header lines set up the run rather than happen at a time.
void applyHeader(Playtest& out, const PlaytestStep& h) {
  // A repeated header replaces the earlier value, except `seed`, whose lines add up.
  const StepArgs& a = h.args;
  if (h.verb == "scene") {
    out.scene = a.word("SCENE");
  } else if (h.verb == "end") {
    out.end = a.number("SECONDS");
  } else if (h.verb == "seed") {
    // The kind goes into a list parallel to storeSeed, so both must grow together to keep their
    // indexes matched.
    out.storeSeedKinds.push_back(h.words[0]);
    out.storeSeed.emplace_back(a.word("KEY"), a.word("VALUE"));
  } else if (h.verb == "random-seed") {
    out.randomSeed = static_cast<unsigned>(a.integer("N"));
  } else if (h.verb == "device-language") {
    out.deviceLanguage = a.word("CODE");
  } else if (h.verb == "screen") {
    out.screen = a.word("SIZE");
  } else if (h.verb == "staged-loads") {
    out.stagedLoadStep = static_cast<float>(a.number("STEP", 0.1));
  }
}

std::string headerNames() {
  std::string out;
  for (const VerbEntry& v : verbTable())
    if (v.kind == VerbKind::Header) out += (out.empty() ? "" : ", ") + std::string(v.name);
  return out;
}

// A '#' outside quotes starts a comment.
std::string withoutComment(const std::string& line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Skips the escaped character as splitWords does, so that \" does not end the quoted text and
    // expose a later '#'.
    if (line[i] == '\\' && quoted)
      ++i;
    else if (line[i] == '"')
      quoted = !quoted;
    else if (line[i] == '#' && !quoted)
      return line.substr(0, i);
  }
  return line;
}

// A step's own checks beyond its words: a load step is a fraction, and a time window ends no
// later than the step runs.
std::string rangeError(const PlaytestStep& s) {
  // The size is only checked here; applyHeader keeps the text, and w and h are dropped.
  int w = 0, h = 0;
  if (s.verb == "screen" && !parseScreenSize(s.args.word("SIZE"), w, h))
    return "expected a screen size WxH, as 1920x1080";
  if (s.verb == "staged-loads" && s.args.has("STEP") && !(s.args.number("STEP") > 0 && s.args.number("STEP") <= 1))
    return "a load step is above 0 and at most 1";
  if (!s.args.has("between")) return "";
  const double from = s.args.number("FROM"), to = s.args.number("TO");
  if (from > to) return "the window 'between " + s.args.word("FROM") + " " + s.args.word("TO") + "' runs backwards";
  // The small slack lets a window end at the very time of its step despite rounding.
  if (to > s.at + 1e-9) return "the window ends at " + s.args.word("TO") + " s, after this line runs";
  return "";
}

}  // namespace

bool parsePlaytest(const std::string& path, Playtest& out, PlaytestError& error) {
  out.file = path;
  std::error_code ec;
  std::ifstream in(path);
  if (!in || !std::filesystem::is_regular_file(path, ec)) {
    error = {path, 0, "cannot read the script (no such file, or not a file)"};
    return false;
  }
  std::string raw;
  int lineNo = 0;
  // Captures lineNo by reference, so it reports the line being read, and returns false so that
  // callers can return its result.
  auto bad = [&](const std::string& message) {
    error = {path, lineNo, message};
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // getline leaves the carriage return of a CRLF line ending, which would otherwise stick to the
    // last word.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line = withoutComment(raw);
    bool ok = true;
    auto words = splitWords(line, ok);
    if (!ok) return bad("unclosed quote");
    if (words.empty()) continue;
    PlaytestStep step;
    step.line = lineNo;
    step.text = raw;
    // Index of the first word after the verb: 1 for a header line, 3 after `at SECONDS`.
    std::size_t first = 1;
    if (words[0] == "at") {
      if (words.size() < 3) return bad("expected 'at SECONDS COMMAND ...'");
      if (!parseNumber(words[1], step.at) || step.at < 0) return bad("'" + words[1] + "' is not a time in seconds");
      step.verb = words[2];
      first = 3;
    } else {
      step.verb = words[0];
    }
    std::string name = step.verb;
    if (step.verb == "expect") {
      if (words.size() <= first) return bad("'expect' needs what to expect");
      // `at 2 expect sound click` looks up "expect sound" and leaves "click" as the words, while
      // the verb stays "expect".
      name += " " + words[first++];
    }
    step.words.assign(words.begin() + static_cast<std::ptrdiff_t>(first), words.end());
    step.entry = findVerb(name);
    // The two sides are equal when a header has an `at` or a timed command lacks one; both are
    // errors.
    if (!step.entry || (words[0] == "at") == (step.entry->kind == VerbKind::Header)) {
      if (words[0] != "at" && (!step.entry || step.entry->kind != VerbKind::Header))
        return bad("expected 'at SECONDS COMMAND ...' or a header line (" + headerNames() + ")");
      if (!step.entry)
        return bad("unknown " + std::string(step.verb == "expect" ? "expectation" : "command") + " '" +
                   name.substr(step.verb == "expect" ? 7 : 0) + "'");
      return bad("'" + name + "' is a header line, without 'at'");
    }
    std::string why;
    if (!matchVerb(*step.entry, step.words, step.args, why)) return bad(why);
    // Needs the arguments that matchVerb has just filled.
    if (auto w = rangeError(step); !w.empty()) return bad(w);
    if (step.entry->kind == VerbKind::Header) {
      applyHeader(out, step);
      continue;
    }
    out.steps.push_back(std::move(step));
  }
  std::stable_sort(out.steps.begin(), out.steps.end(), [](auto& a, auto& b) { return a.at < b.at; });
  // A negative end means there was no `end` line. The steps must be sorted by now, since back() is
  // taken as the latest; a last step at 4 ends the run at 4.5.
  if (out.end < 0) out.end = out.steps.empty() ? 1.0 : out.steps.back().at + 0.5;
  return true;
}

}  // namespace gloam
