// The fixed text key list: exact spellings the catalogue holds, and no key listed twice.
#include "core/text_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "host/services/log.h"
#include "host/store/progress_store.h"
#include "host/text/text_catalogue.h"

namespace gloam {
namespace {

TEST(TextKeys, FixedListHoldsTheOddSpellingsAndTheNumberedRanges) {
  const auto all = texts::fixedTextKeys();
  // A set merges duplicates, so a size smaller than the list's means that a key is repeated.
  const std::set<std::string> keys(all.begin(), all.end());
  EXPECT_EQ(keys.size(), all.size()) << "a key is listed twice";
  for (const char* k : {"ExıtButton_Header", "RetunButton_Header", "MAIN_PROGRESSBAR", "Level1", "Level30", "Subtitle1",
                        "Subtitle24", "TasvirSub11", "Zemin_3DNote6"})
    EXPECT_TRUE(keys.count(k)) << k;
  // The corrected spellings and the numbers just outside the ranges must be absent: Level runs
  // from 1 to 30, and Subtitle stops at 24.
  for (const char* k : {"ExitButton_Header", "ReturnButton_Header", "Level0", "Level31", "Subtitle25"})
    EXPECT_FALSE(keys.count(k)) << k;
}

// The expected strings are split because a hex escape swallows every hex digit after it: joined
// up, the "c" of "ciNotlar5" or the final "0" would become part of the escape.
TEST(TextKeys, NumberedKeysKeepTheirTurkishLetters) {
  EXPECT_EQ(texts::noteKey(5),
            "Oyun\xC4\xB0"
            "ciNotlar5");  // İ U+0130
  EXPECT_EQ(texts::chapterStartMessageKey(0),
            "BolumBaslangicMesaj\xC4\xB1"
            "0");  // ı U+0131
  EXPECT_EQ(texts::levelCaptionKey(12), "Level12");
}

TEST(TextKeys, TenLanguageCodes) {
  EXPECT_EQ(texts::LanguageCodes.size(), 10u);
  EXPECT_TRUE(texts::isGameLanguage("ID"));
  EXPECT_FALSE(texts::isGameLanguage("en"));  // codes are upper case and compared exactly
  EXPECT_FALSE(texts::isGameLanguage("IT"));
}

TEST(TextKeys, EveryShippedLanguageHasEveryFixedKey) {
  ProgressStore store(":memory:");
  Log log;
  log.echo = false;
  TextCatalogue catalogue(store, log);
  catalogue.loadDirectory(std::string(GLOAM_CONTENT_DIR) + "/texts");
  // With no tables the loop below would check nothing and still pass.
  ASSERT_FALSE(catalogue.tables().empty());
  for (const auto& [code, table] : catalogue.tables()) {
    EXPECT_TRUE(texts::isGameLanguage(code)) << code;
    for (const auto& key : texts::fixedTextKeys()) EXPECT_TRUE(table.count(key)) << code << " lacks " << key;
    auto bar = table.find("MAIN_PROGRESSBAR");
    // A missing key has already been reported by the loop above; the guard only avoids
    // dereferencing end(). The text must keep the literal {X} marker.
    if (bar != table.end()) {
      EXPECT_NE(bar->second.find("{X}"), std::string::npos) << code;
    }
  }
}

}  // namespace
}  // namespace gloam
