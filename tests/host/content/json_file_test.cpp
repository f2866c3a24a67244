// The authored-JSON reader gives exactly the library's document (each value of the same type,
// numbers typed as the library types them) or the library's error with its place, whichever
// path the text takes; and a shipped scene reads the same both ways.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/content/content_error.h"
#include "host/content/json_file.h"

namespace gloam {
namespace {

using nlohmann::json;

// The library's operator== takes 1 and 1.0 as equal; a document read another way must not.
void expectSame(const json& a, const json& b, const std::string& at = "$") {
  // The type is compared first because the later branches look only at a's type and then read b
  // the same way. A failed ASSERT returns from this call alone, so the caller goes on to the next
  // member and one run can report several differences.
  ASSERT_EQ(a.type(), b.type()) << at;
  if (a.is_object()) {
    ASSERT_EQ(a.size(), b.size()) << at;
    // The library keeps an object's members sorted by key, so walking both side by side pairs them
    // whatever order the text had: {"z": 1, "a": 2} gives a, then z on both sides. The size check
    // above keeps ib from running past its end.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
      ASSERT_EQ(ia.key(), ib.key()) << at;
      expectSame(ia.value(), ib.value(), at + "." + ia.key());
    }
  } else if (a.is_array()) {
    ASSERT_EQ(a.size(), b.size()) << at;
    for (std::size_t i = 0; i < a.size(); ++i) expectSame(a[i], b[i], at + "[" + std::to_string(i) + "]");
  } else if (a.is_number_float()) {
    // Bit for bit: -0.0 is not 0.0, and the rounding of the last digit matters.
    const double x = a.get<double>(), y = b.get<double>();
    // Double == takes 0.0 and -0.0 as equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(x), std::signbit(y)) << at;
    EXPECT_EQ(x, y) << at;
  } else {
    EXPECT_EQ(a, b) << at;
  }
}

TEST(JsonText, ReadsWhatTheLibraryReads) {
  const char* cases[] = {
      R"({"a": 1, "b": -1, "c": 1.5, "d": -0.0, "e": 0, "f": -0, "g": 1e3, "h": 2E-2, "i": 1.0})",
      R"({"big": 18446744073709551615, "bigger": 18446744073709551616, "low": -9223372036854775808,
          "lower": -9223372036854775809, "long": 123456789012345678, "longer": 1234567890123456789})",
      R"({"digits": 0.1000000000000000055511151231257827, "tiny": 4.9e-324, "under": 1e-400, "near": 1.7976931348623157e308})",
      R"([true, false, null, "", [], {}, [[]], {"x": {}}])",
      R"({"esc": "tab\tnew\nline\r\"q\" back\\slash\/ \b\f", "u": "\u00e7\u0131k\u0131\u015f", "pair": "\uD83D\uDE00"})",
      "{\"utf8\": \"Çıkış हिन्दी 😀\", \"del\": \"\x7F\"}",
      R"({"twice": 1, "twice": "last wins"})",
      "\xEF\xBB\xBF{\"bom\": 1}",
      " \t\r\n[1 , 2 ,3]\n ",
      "3",
      R"("top")",
      R"({"z": 1, "a": 2, "m": [{"k": "v"}]})",
  };
  // The expected document comes from the library at run time, not from hand-written values. It
  // types 18446744073709551615 as unsigned, but one more no longer fits 64 bits and becomes a
  // float, and the reader has to switch at the same number.
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    expectSame(parseJsonText(text, "t.json"), json::parse(text));
  }
  // A thousand arrays, each holding the next and the innermost empty. expectSame recurses just as
  // deep, adding "[0]" to the path at each level.
  std::string deep;
  for (int i = 0; i < 1000; ++i) deep += "[";
  for (int i = 0; i < 1000; ++i) deep += "]";
  expectSame(parseJsonText(deep, "t.json"), json::parse(deep));
}

TEST(JsonText, RefusesWhatTheLibraryRefusesWithThePlace) {
  struct Case {
    std::string text;
    std::string place;
  };
  const Case cases[] = {
      {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3"},
      {"{\"a\": 01}", "line 1"},
      {"{\"a\": 1.}", "line 1"},
      {"{\"a\": .5}", "line 1"},
      {"{\"a\": 1e}", "line 1"},
      {"{\"a\": +1}", "line 1"},
      {"{\"a\": 1e999}", "line 1"},
      {"{\"a\": -1e999}", "line 1"},
      {"{\"a\": tru}", "line 1"},
      {"{\"a\": nul}", "line 1"},
      {"{\"a\": \"\t\"}", "line 1"},
      {"{\"a\": \"\\q\"}", "line 1"},
      {"{\"a\": \"\xC3\x28\"}", "line 1"},
      {"{\"a\": \"\\uDC00\"}", "line 1"},
      {"{\"a\": 1,}", "line 1"},
      {"[1, 2,]", "line 1"},
      {"{\"a\": 1} x", "line 1"},
      {"{\"a\": 1", "line 1"},
      {"\n\n{\"a\": // no comments\n1}", "line 3"},
      {"", "line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // This pins the premise: if the library took the text, the case would prove nothing about the
    // reader.
    EXPECT_THROW((void)json::parse(c.text), json::exception);
    try {
      (void)parseJsonText(c.text, "scenes/t.json");
      // A non-fatal failure, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file, "scenes/t.json");
      EXPECT_NE(std::string(e.what()).find(c.place), std::string::npos) << e.what();
    }
  }
}

TEST(JsonText, AShippedSceneReadsAsTheLibraryReadsIt) {
  for (const char* file : {"scenes/0-Menu.json", "scenes/1-Ev.json"}) {
    SCOPED_TRACE(file);
    const std::string path = std::string(GLOAM_CONTENT_DIR) + "/" + file;
    // Binary mode keeps the bytes as they are on disk, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    expectSame(readJsonFile(path, file), json::parse(text.str()));
  }
  // A file that cannot be opened gives the same error type as a malformed one, so callers need a
  // single handler.
  EXPECT_THROW(readJsonFile(std::string(GLOAM_CONTENT_DIR) + "/scenes/not-there.json", "scenes/not-there.json"),
               ContentError);
}

}  // namespace
}  // namespace gloam
