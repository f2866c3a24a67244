// The fixed text key list: exact spellings the catalogue holds, and no key listed twice.
#include "core/text_keys.h"

#include <gtest/gtest.h>

#include <set>

namespace gloam {
namespace {

TEST(TextKeys, FixedListHoldsTheOddSpellingsAndTheNumberedRanges) {
  const auto all = texts::fixedTextKeys();
  const std::set<std::string> keys(all.begin(), all.end());
  EXPECT_EQ(keys.size(), all.size()) << "a key is listed twice";
  for (const char* k : {"ExıtButton_Header", "RetunButton_Header", "MAIN_PROGRESSBAR", "Level1", "Level30",
                        "Subtitle1", "Subtitle24", "TasvirSub11", "Zemin_3DNote6"})
    EXPECT_TRUE(keys.count(k)) << k;
  for (const char* k : {"ExitButton_Header", "ReturnButton_Header", "Level0", "Level31", "Subtitle25"})
    EXPECT_FALSE(keys.count(k)) << k;
}

TEST(TextKeys, NumberedKeysKeepTheirTurkishLetters) {
  EXPECT_EQ(texts::noteKey(5), "Oyun\xC4\xB0" "ciNotlar5");                 // İ U+0130
  EXPECT_EQ(texts::chapterStartMessageKey(0), "BolumBaslangicMesaj\xC4\xB1" "0");  // ı U+0131
  EXPECT_EQ(texts::levelCaptionKey(12), "Level12");
}

TEST(TextKeys, TenLanguageCodes) {
  EXPECT_EQ(texts::LanguageCodes.size(), 10u);
  EXPECT_TRUE(texts::isGameLanguage("ID"));
  EXPECT_FALSE(texts::isGameLanguage("en"));  // codes are upper case and compared exactly
  EXPECT_FALSE(texts::isGameLanguage("IT"));
}

}  // namespace
}  // namespace gloam
