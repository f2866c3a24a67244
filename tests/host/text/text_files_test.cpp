// Loading language files: which files count, and that every kind of bad file is reported
// with its name and place while the catalogue keeps what it had.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "host/content/content_error.h"
#include "host/services/log.h"
#include "host/store/progress_store.h"
#include "host/text/text_catalogue.h"

namespace gloam {
namespace {

class TextFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    log.echo = false;
    // mkdtemp replaces the six X's in place, so the string must be writable, and it holds the real
    // folder name only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "gloam-texts-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void write(const std::string& name, const std::string& text) {
    // Binary mode keeps line ends and odd bytes exactly as given. The unnamed stream closes at the
    // end of the statement, so the file is complete before the catalogue reads it, and an earlier
    // file of that name is replaced.
    std::ofstream(folder / name, std::ios::binary) << text;
  }

  std::filesystem::path folder;
  ProgressStore store{":memory:"};
  Log log;
  TextCatalogue catalogue{store, log};
};

TEST_F(TextFolder, LoadsEveryUpperCaseCodeFileAndNothingElse) {
  write("EN.json", R"({"Yes": "Yes", "MAIN_PROGRESSBAR": "Loading {X}%"})");
  // Starts with the UTF-8 byte order mark, which the loader must skip instead of treating it as
  // bad JSON.
  write("TR.json", "\xEF\xBB\xBF{\"Yes\": \"Evet\", \"ExıtButton_Header\": \"Çıkış\"}");
  // Invalid on purpose: if the loader read this file, loadDirectory would throw. It needs a file
  // system that tells en.json from EN.json, or it would overwrite the file written above.
  write("en.json", "not even json");
  write("EN.txt", "not even json");
  write("README.md", "# texts");
  catalogue.loadDirectory(folder.string());
  EXPECT_EQ(catalogue.availableLanguages(), (std::vector<std::string>{"EN", "TR"}));
  catalogue.chooseAtStart("TR", false, "");
  EXPECT_EQ(catalogue.lookUp("ExıtButton_Header"), "Çıkış");
  ASSERT_TRUE(catalogue.switchLanguage("EN"));
  EXPECT_EQ(catalogue.lookUp("MAIN_PROGRESSBAR"), "Loading {X}%");
}

TEST_F(TextFolder, TextsReadAsJsonWritesThem) {
  struct Case {
    const char* json;  // the value as written in the file
    // A std::string because the last case contains a zero byte. Built with length 5 it keeps the
    // whole of "\0 nul", while a plain char pointer would end at the first byte.
    std::string text;  // what the catalogue gives back
  };
  // The escaped pair shows how two surrogates join: 0x10000 + (0xD83D - 0xD800) * 0x400 + (0xDE00
  // - 0xDC00) = 0x1F600, which is F0 9F 98 80 in UTF-8.
  const Case cases[] = {
      {R"("plain")", "plain"},
      {R"("")", ""},
      {R"("tab\tnew\nline\r\"q\" back\\slash\/ \b\f")", "tab\tnew\nline\r\"q\" back\\slash/ \b\f"},
      {R"("\u00e7\u0131k\u0131\u015f")", "çıkış"},
      {R"("\uD83D\uDE00 pair")", "\xF0\x9F\x98\x80 pair"},
      {"\"Çıkış हिन्दी 😀\"", "Çıkış हिन्दी 😀"},
      {R"("\u0000 nul")", std::string("\0 nul", 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Spaces, a tab and newlines surround the tokens, and a second key follows the value, so the
    // check of "No" shows that reading went on at the right place after it.
    write("EN.json", std::string("{ \"Yes\" : ") + c.json + ",\n\t\"No\":\"n\" }\n");
    // Loads over the result of the previous round, so each load must replace the English table and
    // not add to it.
    catalogue.loadDirectory(folder.string());
    ASSERT_TRUE(catalogue.switchLanguage("EN"));
    EXPECT_EQ(catalogue.lookUp("Yes"), c.text);
    EXPECT_EQ(catalogue.lookUp("No"), "n");
  }
}

TEST_F(TextFolder, BadFilesNameTheFileAndThePlace) {
  struct Case {
    const char* name;
    std::string text;
    // Every piece must occur somewhere in the error message; their order does not matter.
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"malformed", "{\n  \"Yes\": \"Yes\",\n  \"No\" \"No\"\n}", {"DE.json", "line 3"}},
      {"truncated", "{\n  \"Yes\": \"Ye", {"DE.json", "line 2"}},
      {"not an object", R"(["Yes", "No"])", {"DE.json", "object"}},
      {"number as text", "{\n  \"Yes\": \"Ja\",\n  \"Level1\": 1\n}", {"DE.json", "Level1", "line 3", "number"}},
      {"nested object", R"({"Yes": {"text": "Ja"}})", {"DE.json", "Yes", "object"}},
      {"key twice", "{\n  \"Yes\": \"Ja\",\n  \"Yes\": \"Nein\"\n}", {"DE.json", "Yes", "line 3", "twice"}},
      {"bad utf-8", "{\"Yes\": \"\xC3\x28\"}", {"DE.json", "line 1"}},
      {"key twice, once as a number",
       "{\n  \"Yes\": 1,\n  \"Yes\": \"Nein\"\n}",
       {"DE.json", "Yes", "line 3", "twice"}},
      {"a number, then broken further on",
       "{\n  \"Level1\": 1,\n  \"No\" \"No\"\n}",
       {"DE.json", "line 3", "expected ':'"}},
      {"a number too large to hold", "{\n  \"Level1\": 1e999\n}", {"DE.json", "line 2"}},
      {"a lone low surrogate", R"({"Yes": "\uDC00"})", {"DE.json", "line 1"}},
      {"a high surrogate without its pair", R"({"Yes": "\uD800x"})", {"DE.json", "line 1"}},
      {"an overlong encoding", "{\"Yes\": \"\xC0\xAF\"}", {"DE.json", "line 1"}},
      {"an encoded surrogate", "{\"Yes\": \"\xED\xA0\x80\"}", {"DE.json", "line 1"}},
      {"a raw control character", "{\"Yes\": \"a\tb\"}", {"DE.json", "line 1"}},
      {"an unknown escape", R"({"Yes": "\q"})", {"DE.json", "line 1"}},
      {"text after the object", R"({"Yes": "Ja"} {})", {"DE.json", "line 1"}},
      {"a trailing comma", R"({"Yes": "Ja",})", {"DE.json", "line 1"}},
      {"two numbers: the first key named", "{\"Zed\": 2, \"Alpha\": null}", {"DE.json", "Alpha", "null"}},
  };
  write("EN.json", R"({"Yes": "Yes"})");
  // A good load comes first, so that the catalogue has something to keep when the loads below
  // fail.
  catalogue.loadDirectory(folder.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round replaces the same DE.json while EN.json stays valid, so the error can only come
    // from the German file.
    write("DE.json", c.text);
    try {
      catalogue.loadDirectory(folder.string());
      ADD_FAILURE() << "accepted a bad file";
    } catch (const ContentError& e) {
      for (const auto& m : c.mentions) EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what();
    }
    // Loading is all or nothing: DE must not be listed, and EN must still be there.
    EXPECT_EQ(catalogue.availableLanguages(), (std::vector<std::string>{"EN"})) << "a failed load installs nothing";
  }
}

TEST_F(TextFolder, ReadOnFirstUseReadsALanguageWhenItIsNeeded) {
  write("EN.json", R"({"Yes": "Yes"})");
  write("TR.json", R"({"Yes": "Evet"})");
  write("DE.json", "{\n  \"Yes\": \"Ja\",\n  \"No\" \"Nein\"\n}");
  // Set before loadDirectory, which then lists the languages without parsing their files.
  catalogue.readOnFirstUse = true;
  catalogue.loadDirectory(folder.string());  // DE is malformed, but nothing has read it yet
  EXPECT_EQ(catalogue.availableLanguages(), (std::vector<std::string>{"DE", "EN", "TR"}));
  catalogue.chooseAtStart("EN", false, "");
  EXPECT_EQ(catalogue.lookUp("Yes"), "Yes");
  // Asking about a language that is not the current one is also a first use, and gives a true
  // answer without switching to it.
  EXPECT_TRUE(catalogue.has("TR", "Yes"));
  ASSERT_TRUE(catalogue.switchLanguage("TR"));
  EXPECT_EQ(catalogue.lookUp("Yes"), "Evet");

  // A switch to the malformed language is refused with the file and line, and play stays on TR.
  EXPECT_FALSE(catalogue.switchLanguage("DE"));
  EXPECT_EQ(catalogue.currentLanguage(), "TR");
  EXPECT_EQ(catalogue.lookUp("Yes"), "Evet");
  std::vector<std::string> errors;
  for (const LogLine& l : log.recent())
    if (l.level == LogLevel::Error) errors.push_back(l.text);
  // Exactly one error: the refused switch is logged once, and the steps before it log none.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("DE.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("line 3"), std::string::npos) << errors[0];
  // Reading every table (as lint does) reports it too.
  EXPECT_THROW(catalogue.tables(), ContentError);
  // The file is mended without another loadDirectory. The calls below succeed only if a failed
  // read is not remembered and the file is read again.
  write("DE.json", R"({"Yes": "Ja"})");
  EXPECT_EQ(catalogue.tables().size(), 3u);
  ASSERT_TRUE(catalogue.switchLanguage("DE"));
  EXPECT_EQ(catalogue.lookUp("Yes"), "Ja");
}

TEST_F(TextFolder, ReadOnFirstUseAStartLanguageThatIsMalformedIsAContentError) {
  write("EN.json", R"({"Yes": )");
  catalogue.readOnFirstUse = true;
  // Outside the try block on purpose: the broken file must not be noticed yet, and a throw here
  // would fail the test.
  catalogue.loadDirectory(folder.string());
  try {
    // At the start there is no earlier language to stay on, so this throws, whereas switchLanguage
    // returns false and logs.
    catalogue.chooseAtStart("EN", false, "");
    ADD_FAILURE() << "started on a malformed language";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("EN.json"), std::string::npos) << e.what();
  }
}

TEST_F(TextFolder, AFolderWithoutLanguagesIsAnError) {
  // Nothing has been written, so the folder exists but is empty. The missing folder below must
  // give the same error type, not a std::filesystem one.
  EXPECT_THROW(catalogue.loadDirectory(folder.string()), ContentError);
  EXPECT_THROW(catalogue.loadDirectory((folder / "missing").string()), ContentError);
}

}  // namespace
}  // namespace gloam
