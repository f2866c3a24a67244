// The game's own texts: every language has exactly the keys of English, and the texts the
// code depends on keep their placeholders.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/services/log.h"
#include "host/store/progress_store.h"
#include "host/text/text_catalogue.h"

namespace gloam {
namespace {

std::string shippedTextFolder() {
#ifdef GLOAM_CONTENT_DIR
  return std::string(GLOAM_CONTENT_DIR) + "/texts";
#else
  // tests/host/text/ → content/texts/
  return (std::filesystem::path(GLOAM_CONTENT_DIR) / "texts").string();
#endif
}

class ShippedTexts : public ::testing::Test {
 protected:
  // Runs before each test. A malformed language file makes loadDirectory throw, which fails the
  // test before its body starts.
  void SetUp() override {
    log.echo = false;
    catalogue.loadDirectory(shippedTextFolder());
  }
  // SQLite keeps a ":memory:" database out of the file system. The store and the log are declared
  // first because the catalogue is built from both.
  ProgressStore store{":memory:"};
  Log log;
  TextCatalogue catalogue{store, log};
};

TEST_F(ShippedTexts, AllTenLanguagesArePresent) {
  // Comparing whole vectors fixes the order as well, and an eleventh language fails just as a lost
  // one does.
  EXPECT_EQ(catalogue.availableLanguages(),
            (std::vector<std::string>{"DE", "EN", "ES", "FR", "HI", "ID", "PT", "RU", "TR", "ZH"}));
}

TEST_F(ShippedTexts, EveryLanguageHasExactlyTheKeysOfEnglish) {
  const auto& english = catalogue.tables().at("EN");
  // The two inner loops check both directions, missing keys and extra ones. English is compared
  // with itself too, which is how its own empty texts are caught.
  for (const auto& [code, table] : catalogue.tables()) {
    for (const auto& [key, text] : english) EXPECT_TRUE(table.count(key)) << code << " lacks " << key;
    for (const auto& [key, text] : table) {
      EXPECT_TRUE(english.count(key)) << code << " has " << key << ", which English lacks";
      EXPECT_FALSE(text.empty()) << code << " " << key << " is empty";
    }
  }
}

TEST_F(ShippedTexts, KeysTheCodeBuildsOrNamesExist) {
  std::vector<std::string> keys = {"ExıtButton_Header", "RetunButton_Header", "EksikAnahtar_Note",
                                   "EksikNesne_Note",   "MAIN_PROGRESSBAR",   "TEST_CHARACTERS"};
  auto numbered = [&](const std::string& prefix, int last) {
    // Counts from 1 up to and including last, so ("Level", 30) asks for Level1 to Level30.
    for (int i = 1; i <= last; ++i) keys.push_back(prefix + std::to_string(i));
  };
  numbered("Level", 30);
  numbered("Subtitle", 24);
  numbered("TasvirSub", 11);
  numbered("Zemin_3DNote", 6);
  numbered("OyunİciNotlar", 12);
  numbered("BolumBaslangicMesajı", 30);
  // Only English is asked; the test above carries the result over to the other languages.
  for (const auto& key : keys) EXPECT_TRUE(catalogue.has("EN", key)) << key;
}

TEST_F(ShippedTexts, TheProgressBarTextKeepsItsPlaceholderInEveryLanguage) {
  for (const auto& code : catalogue.availableLanguages()) {
    // Stops the test on a refused switch, since lookUp answers from the current language and would
    // check the wrong table.
    ASSERT_TRUE(catalogue.switchLanguage(code));
    EXPECT_NE(catalogue.lookUp("MAIN_PROGRESSBAR").find("{X}"), std::string::npos) << code;
  }
}

TEST_F(ShippedTexts, NoLanguageIsACopyOfEnglish) {
  const auto& english = catalogue.tables().at("EN");
  for (const auto& [code, table] : catalogue.tables()) {
    if (code == "EN") continue;
    int same = 0;
    // Adds 1 for each text equal to the English one. at() throws if English lacks the key.
    for (const auto& [key, text] : table) same += english.at(key) == text;
    // A few short words (names, "OK") may coincide; whole tables may not.
    EXPECT_LT(same, static_cast<int>(table.size()) / 10) << code;
  }
}

}  // namespace
}  // namespace gloam
