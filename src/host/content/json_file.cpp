#include "host/content/json_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include <sys/stat.h>

#include "host/content/content_error.h"

namespace gloam {

using nlohmann::json;

namespace {

// Finds where the parser gave up; the DOM parser's own exceptions do not always carry it
// (a number overflow comes back as out_of_range without a place).
struct FailurePlace final : nlohmann::json_sax<json> {
  std::size_t at = 0;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    at = position;
    return false;
  }
};

// The library's message without its "[json.exception...]" prefix and repeated place.
std::string plainMessage(const json::exception& e) {
  std::string msg = e.what();
  if (auto p = msg.find("] "); p != std::string::npos) msg = msg.substr(p + 2);
  if (msg.starts_with("parse error at line"))
    if (auto colon = msg.find(": "); colon != std::string::npos) msg = "parse error: " + msg.substr(colon + 2);
  return msg;
}

// Well-formed authored JSON read straight into a document, several times faster than the
// library's reader (which tracks lines and builds every token in a buffer). It gives up (false)
// on anything it does not take for certain -- a syntax error, a byte order mark, an escape it
// would have to think about, a number near the edge of its type, nesting past kDeepest -- and
// the library's reader then decides, so documents and errors are exactly the library's.
class QuickReader {
 public:
  explicit QuickReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool read(json& out) {
    skipSpace();
    if (!value(out, 0)) return false;
    skipSpace();
    return p_ == end_;
  }

 private:
  static constexpr int kDeepest = 256;

  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  bool value(json& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return object(out, depth + 1);
      case '[':
        return array(out, depth + 1);
      case '"': {
        std::string text;
        if (!string(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        out = true;
        return literal("true");
      case 'f':
        out = false;
        return literal("false");
      case 'n':
        out = nullptr;
        return literal("null");
      default:
        return number(out);
    }
  }

  bool object(json& out, int depth) {
    if (depth > kDeepest) return false;
    ++p_;  // {
    out = json::object();
    auto& members = out.get_ref<json::object_t&>();
    skipSpace();
    if (p_ != end_ && *p_ == '}') return ++p_, true;
    std::string key;
    while (true) {
      skipSpace();
      if (!string(key)) return false;
      skipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      skipSpace();
      // A key written twice keeps its last value, as the library's reader does.
      auto [it, inserted] = members.try_emplace(std::move(key));
      if (!value(it->second, depth)) return false;
      skipSpace();
      if (p_ == end_) return false;
      if (*p_ == '}') return ++p_, true;
      if (*p_ != ',') return false;
      ++p_;
    }
  }

  bool array(json& out, int depth) {
    if (depth > kDeepest) return false;
    ++p_;  // [
    out = json::array();
    auto& items = out.get_ref<json::array_t&>();
    skipSpace();
    if (p_ != end_ && *p_ == ']') return ++p_, true;
    while (true) {
      skipSpace();
      items.emplace_back();
      if (!value(items.back(), depth)) return false;
      skipSpace();
      if (p_ == end_) return false;
      if (*p_ == ']') return ++p_, true;
      if (*p_ != ',') return false;
      ++p_;
    }
  }

  // A string with the simple escapes; \u escapes are left to the library.
  bool string(std::string& out) {
    out.clear();
    if (p_ == end_ || *p_ != '"') return false;
    ++p_;
    while (p_ != end_) {
      const char* run = p_;
      while (p_ != end_ && static_cast<unsigned char>(*p_) >= 0x20 && static_cast<unsigned char>(*p_) < 0x80 &&
             *p_ != '"' && *p_ != '\\')
        ++p_;
      out.append(run, static_cast<std::size_t>(p_ - run));
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') return ++p_, true;
      if (c < 0x20) return false;
      if (c >= 0x80) {
        if (!appendUtf8Sequence(p_, end_, out)) return false;
        continue;
      }
      if (++p_ == end_) return false;
      switch (*p_++) {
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
        default:
          return false;
      }
    }
    return false;
  }

  // JSON's number grammar; whole numbers as the library types them (unsigned, or signed when
  // negative), the rest as doubles, correctly rounded as the library's strtod is.
  bool number(json& out) {
    const char* start = p_;
    if (p_ != end_ && *p_ == '-') ++p_;
    if (p_ == end_) return false;
    if (*p_ == '0') {
      ++p_;
    } else if (*p_ >= '1' && *p_ <= '9') {
      while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    } else {
      return false;
    }
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      whole = false;
      ++p_;
      const char* digits = p_;
      while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
      if (p_ == digits) return false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      const char* digits = p_;
      while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
      if (p_ == digits) return false;
    }
    // Up to 18 digits a whole number always fits its type; longer ones are the library's to judge.
    if (whole && p_ - start <= 18) {
      if (*start == '-') {
        std::int64_t v = 0;
        if (std::from_chars(start, p_, v).ec != std::errc()) return false;
        out = static_cast<json::number_integer_t>(v);
      } else {
        std::uint64_t v = 0;
        if (std::from_chars(start, p_, v).ec != std::errc()) return false;
        out = static_cast<json::number_unsigned_t>(v);
      }
      return true;
    }
    if (whole) return false;
    double v = 0;
    const auto [at, ec] = std::from_chars(start, p_, v);
    if (ec != std::errc() || at != p_ || !std::isfinite(v) || (v == 0 && hasNonZeroDigit(start, p_))) return false;
    out = v;
    return true;
  }
  // An underflow to zero is the library's to judge.
  static bool hasNonZeroDigit(const char* from, const char* to) {
    for (; from != to && *from != 'e' && *from != 'E'; ++from)
      if (*from >= '1' && *from <= '9') return true;
    return false;
  }

  const char* p_;
  const char* end_;
};

}  // namespace

json parseJsonText(const std::string& text, const std::string& shownName) {
  if (json quick; QuickReader(text).read(quick)) return quick;
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    FailurePlace place;
    json::sax_parse(text, &place);
    const std::size_t at = place.at > 0 ? place.at - 1 : 0;
    throw ContentError(shownName, lineAndColumn(text, at), plainMessage(e));
  }
}

std::string readJsonText(const std::string& path, const std::string& shownName) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!in) throw ContentError(shownName, "", "cannot be read");
  // Read in one piece into a string of the file's size (a growing string copies a large scene
  // several times over, into fresh memory each time).
  std::string text;
  struct stat st {};
  if (::fstat(::fileno(in.get()), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    text.resize(static_cast<std::size_t>(st.st_size));
    text.resize(std::fread(text.data(), 1, text.size(), in.get()));
  }
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) text.append(buffer, n);
  if (std::ferror(in.get())) throw ContentError(shownName, "", "cannot be read");
  return text;
}

json readJsonFile(const std::string& path, const std::string& shownName) {
  return parseJsonText(readJsonText(path, shownName), shownName);
}

std::string jsonKindOf(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::string:
      return "a text";
    case json::value_t::array:
      return "a list";
    case json::value_t::object:
      return "an object";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return "a number";
    default:
      return value.type_name();
  }
}

std::string jsonShown(const json& value) {
  constexpr std::size_t kLongest = 60;
  bool flat = value.size() <= 8;
  if (value.is_structured())
    for (const auto& item : value) flat = flat && !item.is_structured();
  if (!flat) return jsonKindOf(value);
  std::string text = value.dump();
  return text.size() <= kLongest ? text : text.substr(0, kLongest) + "…";
}

bool appendUtf8Sequence(const char*& p, const char* end, std::string& out) {
  const auto b0 = static_cast<unsigned char>(*p);
  int n;
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 1;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 2;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 3;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return false;
  }
  if (end - p < n + 1) return false;
  for (int i = 1; i <= n; ++i) {
    const auto b = static_cast<unsigned char>(p[i]);
    if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) return false;
  }
  out.append(p, static_cast<std::size_t>(n + 1));
  p += n + 1;
  return true;
}

}  // namespace gloam
