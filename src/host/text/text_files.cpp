// Reading the language files of the text catalogue: one `<CODE>.json` per language, an object
// of text key → text. Any fault names the file and, where it can, the line.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "host/content/content_error.h"
#include "host/content/json_file.h"
#include "host/text/text_catalogue.h"

namespace gloam {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

bool isLanguageFile(const std::filesystem::path& file) {
  std::string stem = file.stem().string();
  return file.extension() == ".json" && !stem.empty() &&
         std::all_of(stem.begin(), stem.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Where a key is written in the file, for messages; the n-th occurrence (0-based) of "key".
std::string placeOfKey(const std::string& text, const std::string& key, int nth) {
  const std::string quoted = nlohmann::json(key).dump(-1, ' ', false);
  std::size_t at = text.find(quoted);
  for (int i = 0; i < nth && at != std::string::npos; ++i) at = text.find(quoted, at + 1);
  return at == std::string::npos ? "key '" + key + "'" : lineAndColumn(text, at) + ", key '" + key + "'";
}

Table parseTable(const std::string& file, const std::string& text) {
  std::set<std::string> seen;
  std::string duplicate;
  auto watchKeys = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    if (depth == 1 && event == nlohmann::json::parse_event_t::key && !seen.insert(parsed.get<std::string>()).second &&
        duplicate.empty())
      duplicate = parsed.get<std::string>();
    return true;
  };
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text, watchKeys);
  } catch (const nlohmann::json::exception&) {
    // A syntax error or a number too large: the plain parse names the file and the place.
    parseJsonText(text, file);
    throw;
  }
  if (!root.is_object()) throw ContentError(file, "", "must hold one object of text key → text");
  if (!duplicate.empty()) throw ContentError(file, placeOfKey(text, duplicate, 1), "the key is written twice");
  Table table;
  for (auto& [key, value] : root.items()) {
    if (!value.is_string())
      throw ContentError(file, placeOfKey(text, key, 0),
                         std::string("the text must be a string, not ") + value.type_name());
    table.emplace(key, value.get<std::string>());
  }
  return table;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string(), "", "cannot be read");
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

void TextCatalogue::loadDirectory(const std::string& dir) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error))
    if (entry.is_regular_file() && isLanguageFile(entry.path())) files.push_back(entry.path());
  if (error) throw ContentError(dir, "", "cannot read the text folder: " + error.message());
  if (files.empty()) throw ContentError(dir, "", "holds no language files (such as EN.json)");
  std::sort(files.begin(), files.end());
  // Parse everything before installing anything, so a bad file leaves the catalogue as it was.
  std::vector<std::pair<std::string, Table>> parsed;
  for (const auto& file : files) parsed.emplace_back(file.stem().string(), parseTable(file.string(), readFile(file)));
  for (auto& [code, table] : parsed) setTable(code, std::move(table));
}

}  // namespace gloam
