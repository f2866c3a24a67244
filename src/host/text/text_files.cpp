// Reading the language files of the text catalogue: one `<CODE>.json` per language, an object
// of text key → text. Any fault names the file and, where it can, the line.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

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

// Reads the file's one object straight into the table (no document in between): the texts
// of every language are read at start-up.
class TableReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Table table;
  bool notAnObject = false;
  std::string duplicate;        // the first key written twice, in file order
  std::string badKey, badType;  // the first key (in key order) whose value is not a string
  std::size_t errorByte = 0;
  std::string errorMessage;
  bool numberTooLarge = false;

  bool null() override { return value("null"); }
  bool boolean(bool) override { return value("boolean"); }
  bool number_integer(number_integer_t) override { return value("number"); }
  bool number_unsigned(number_unsigned_t) override { return value("number"); }
  bool number_float(number_float_t v, const string_t&) override {
    if (!std::isfinite(v)) numberTooLarge = true;
    return value("number");
  }
  bool binary(binary_t&) override { return value("binary"); }
  bool string(string_t& text) override {
    if (depth_ == 0) notAnObject = true;
    if (depth_ != 1) return true;
    if (!table.emplace(std::move(key_), std::move(text)).second) noteDuplicate();
    return true;
  }
  bool start_object(std::size_t) override { return open("object"); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override {
    if (depth_ == 0) notAnObject = true;
    return open("array");
  }
  bool end_array() override { return close(); }
  bool key(string_t& k) override {
    if (depth_ == 1) key_ = std::move(k);
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    errorByte = position;
    // The library's message repeats the place; keep only what went wrong.
    errorMessage = e.what();
    if (auto colon = errorMessage.find(": ", errorMessage.find("parse error")); colon != std::string::npos)
      errorMessage = errorMessage.substr(colon + 2);
    return false;
  }

 private:
  bool value(const char* type) {
    if (depth_ == 0) notAnObject = true;
    if (depth_ == 1) notText(type);
    return true;
  }
  bool open(const char* type) {
    if (depth_ == 1) notText(type);
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }
  void notText(const char* type) {
    if (!table.emplace(key_, std::string()).second) noteDuplicate();
    if (badKey.empty() || key_ < badKey) {
      badKey = key_;
      badType = type;
    }
  }
  void noteDuplicate() {
    if (duplicate.empty()) duplicate = key_;
  }
  int depth_ = 0;
  std::string key_;
};

// The common case read quickly: one object of keys to strings, nothing else. Gives up (false)
// on anything it does not take for certain, and the full reader then decides and reports.
class FlatReader {
 public:
  explicit FlatReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool read(Table& table) {
    skipSpace();
    if (!eat('{')) return false;
    skipSpace();
    if (eat('}')) return atEnd();
    std::string key, value;
    while (true) {
      skipSpace();
      if (!string(key)) return false;
      skipSpace();
      if (!eat(':')) return false;
      skipSpace();
      if (!string(value)) return false;
      if (!table.emplace(std::move(key), std::move(value)).second) return false;  // a duplicate
      skipSpace();
      if (eat('}')) return atEnd();
      if (!eat(',')) return false;
    }
  }

 private:
  bool eat(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }
  bool atEnd() {
    skipSpace();
    return p_ == end_;
  }
  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  static int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  bool codeUnit(unsigned& u) {
    if (end_ - p_ < 4) return false;
    u = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = hex(p_[i]);
      if (h < 0) return false;
      u = u * 16 + static_cast<unsigned>(h);
    }
    p_ += 4;
    return true;
  }
  static void putUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  bool string(std::string& out) {
    out.clear();
    if (!eat('"')) return false;
    while (p_ != end_) {
      const char* run = p_;
      while (p_ != end_ && static_cast<unsigned char>(*p_) >= 0x20 && static_cast<unsigned char>(*p_) < 0x80 &&
             *p_ != '"' && *p_ != '\\')
        ++p_;
      out.append(run, static_cast<std::size_t>(p_ - run));
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        if (!appendUtf8Sequence(p_, end_, out)) return false;
        continue;
      }
      // A backslash escape.
      if (++p_ == end_) return false;
      const char e = *p_++;
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned u = 0;
          if (!codeUnit(u)) return false;
          if (u >= 0xDC00 && u <= 0xDFFF) return false;
          if (u >= 0xD800 && u <= 0xDBFF) {
            unsigned low = 0;
            if (!eat('\\') || !eat('u') || !codeUnit(low) || low < 0xDC00 || low > 0xDFFF) return false;
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
          }
          putUtf8(out, u);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }

  const char* p_;
  const char* end_;
};

Table parseTable(const std::string& file, const std::string& text) {
  if (Table quick; FlatReader(text).read(quick)) return quick;
  TableReader reader;
  if (!nlohmann::json::sax_parse(text, &reader) || reader.numberTooLarge) {
    // A syntax error or a number too large: the plain parse names the file and the place.
    parseJsonText(text, file);
    throw ContentError(file, lineAndColumn(text, reader.errorByte > 0 ? reader.errorByte - 1 : 0), reader.errorMessage);
  }
  if (reader.notAnObject) throw ContentError(file, "", "must hold one object of text key → text");
  if (!reader.duplicate.empty())
    throw ContentError(file, placeOfKey(text, reader.duplicate, 1), "the key is written twice");
  if (!reader.badKey.empty())
    throw ContentError(file, placeOfKey(text, reader.badKey, 0), "the text must be a string, not " + reader.badType);
  return std::move(reader.table);
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string(), "", "cannot be read");
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

TextCatalogue::Table TextCatalogue::readTableFile(const std::string& file) { return parseTable(file, readFile(file)); }

void TextCatalogue::loadDirectory(const std::string& dir) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error))
    if (entry.is_regular_file() && isLanguageFile(entry.path())) files.push_back(entry.path());
  if (error) throw ContentError(dir, "", "cannot read the text folder: " + error.message());
  if (files.empty()) throw ContentError(dir, "", "holds no language files (such as EN.json)");
  std::sort(files.begin(), files.end());
  if (readOnFirstUse) {
    // A table set before is replaced by its file when the language is next needed.
    for (const auto& file : files) unread_.insert_or_assign(file.stem().string(), file.string());
    return;
  }
  // Parse everything before installing anything, so a bad file leaves the catalogue as it was.
  std::vector<std::pair<std::string, Table>> parsed;
  for (const auto& file : files) parsed.emplace_back(file.stem().string(), readTableFile(file.string()));
  for (auto& [code, table] : parsed) setTable(code, std::move(table));
}

}  // namespace gloam
