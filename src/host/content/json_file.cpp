#include "host/content/json_file.h"

#include <fstream>
#include <sstream>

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

}  // namespace

json parseJsonText(const std::string& text, const std::string& shownName) {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    FailurePlace place;
    json::sax_parse(text, &place);
    const std::size_t at = place.at > 0 ? place.at - 1 : 0;
    throw ContentError(shownName, lineAndColumn(text, at), plainMessage(e));
  }
}

json readJsonFile(const std::string& path, const std::string& shownName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(shownName, "", "cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  return parseJsonText(ss.str(), shownName);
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

}  // namespace gloam
