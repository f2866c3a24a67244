// The small settings behaviours: the language test screen, the two-language headers, the
// quality buttons without storage and the font size from the screen width.
#include <gtest/gtest.h>

#include "core/progress.h"
#include "host/ui/ui.h"
#include "menus/settings/auto_font_size.h"
#include "menus/settings/language_script.h"
#include "menus/settings/oyuncu_tercihleri.h"
#include "menus/settings/set_quality.h"
#include "support/test_host.h"

namespace gloam {
namespace {

using testing::TestHost;

// Checks small settings parts that share no state, each on its own host. The language screen is
// tested through the commands of its last repaint and a tap on a drawn button, and the
// two-language headers through their texts and the stored choice. The quality buttons and the font
// size are read back directly. Where a part reads its fields or the store at startup, its entity
// stays inactive until these are set.
TEST(LanguageScript, ProgressCounterRunsZeroToNinetyNineEveryFourSeconds) {
  struct Case {
    double seconds;
    const char* expected;
  };
  // The count is the position within a four-second cycle in percent, cut off and not rounded: 3.99
  // s gives 99.75 and shows 99, and 5.5 s is 1.5 s into the second cycle, 37.5, and shows 37.
  const Case cases[] = {{0, "at 0%"}, {1, "at 25%"}, {2, "at 50%"}, {3.99, "at 99%"}, {4, "at 0%"}, {5.5, "at 37%"}};
  for (const auto& c : cases) EXPECT_EQ(withProgressCount("at {X}%", c.seconds), c.expected) << c.seconds;
  // Each placeholder in the text is replaced, not just the first.
  EXPECT_EQ(withProgressCount("{X}/{X}", 1), "25/25");
  EXPECT_EQ(withProgressCount("no placeholder", 1), "no placeholder");
}

class LanguageScriptTest : public ::testing::Test {
 protected:
  LanguageScriptTest() {
    t->texts.setTable("EN", {{"MAIN_PROGRESSBAR", "Loading {X}"}, {"Main_Menu_Title", "Main menu"}});
    t->texts.setTable("TR", {{"MAIN_PROGRESSBAR", "Yükleniyor {X}"}});
    t->texts.switchLanguage("EN");
    Entity& e = t.entity("LanguageTest");
    // Keeps the script from starting before loadingText is set.
    e.setActive(false);
    script = &e.add<LanguageScript>();
    Entity& title = t.entity("Title");
    title.add<Canvas>();
    script->loadingText = &title.add<UiText>();
    e.setActive(true);
  }

  // Searches the last repaint for an exact text. The result points into that recording, so look it
  // up again after a step.
  const GuiCommand* drawn(GuiCommand::Kind kind, std::string_view text) const {
    for (const auto& c : t.host->gui.lastRepaint())
      if (c.kind == kind && c.text == text) return &c;
    return nullptr;
  }

  TestHost t;
  LanguageScript* script = nullptr;
};

TEST_F(LanguageScriptTest, SetsTheTitleAndDrawsTheScreen) {
  t.step();
  EXPECT_EQ(script->loadingText->text, "Main menu");
  // The English table lacks this key, so the label is drawn as the key between markers.
  EXPECT_NE(drawn(GuiCommand::Kind::Label, "#!#MAIN_WELCOME#!#"), nullptr);
  EXPECT_NE(drawn(GuiCommand::Kind::Label, "#!#MAIN_SELECT_LANGUAGE#!#"), nullptr);
  EXPECT_NE(drawn(GuiCommand::Kind::Label, "#!#TEST_CHARACTERS#!#"), nullptr);
  // One second is a quarter of the cycle, hence 25.
  t.run(1.0);
  EXPECT_NE(drawn(GuiCommand::Kind::Label, "Loading 25"), nullptr);
  const GuiCommand* welcome = drawn(GuiCommand::Kind::Label, "#!#MAIN_WELCOME#!#");
  EXPECT_FLOAT_EQ(welcome->rect.width, 300);
  // Half of the width of 300 added to x must give the middle of the screen, 640, so x is 490.
  EXPECT_FLOAT_EQ(welcome->rect.x + 150, 1280 / 2.0f);
}

TEST_F(LanguageScriptTest, OneButtonPerLanguageSwitchesTheCatalogue) {
  t.step();
  ASSERT_NE(drawn(GuiCommand::Kind::Button, "EN"), nullptr);
  const GuiCommand* tr = drawn(GuiCommand::Kind::Button, "TR");
  ASSERT_NE(tr, nullptr);
  // Worked out before the tap, because the next repaint replaces the recorded button.
  const Vec2 centre{tr->rect.x + tr->rect.width / 2, tr->rect.y + tr->rect.height / 2};
  t.tap(centre);
  t.step();
  EXPECT_EQ(t->texts.currentLanguage(), "TR");
  bool turkish = false;
  // Only the start is compared, since the counter behind it depends on the time.
  for (const auto& c : t->gui.lastRepaint()) turkish = turkish || c.text.starts_with("Yükleniyor ");
  EXPECT_TRUE(turkish);
}

class HeadersTest : public ::testing::Test {
 protected:
  // Called by each test and not by the constructor, so that a stored choice can be written before
  // the headers start.
  void build() {
    Entity& e = t.entity("Headers");
    e.setActive(false);
    headers = &e.add<OyuncuTercihleri>();
    // Walks over the addresses of the three fields, so each one is pointed at a new text that
    // holds a known word.
    for (UiText** text : {&headers->MainMenuHeaderText, &headers->StartHeaderText, &headers->SettingsHeaderText}) {
      *text = &t.entity("Header").add<UiText>();
      (*text)->text = "authored";
    }
    e.setActive(true);
    t.step();
  }
  std::vector<std::string> texts() const {
    return {headers->MainMenuHeaderText->text, headers->StartHeaderText->text, headers->SettingsHeaderText->text};
  }
  TestHost t;
  OyuncuTercihleri* headers = nullptr;
};

TEST_F(HeadersTest, NoStoredChoiceLeavesTheAuthoredHeaders) {
  build();
  EXPECT_EQ(texts(), (std::vector<std::string>{"authored", "authored", "authored"}));
  // Starting without a choice must not write one either.
  EXPECT_FALSE(t->store->has(keys::Dil));
}

TEST_F(HeadersTest, StoredChoiceIsAppliedAtStart) {
  t->store->setString(keys::Dil, "Tr");
  build();
  // No text table is set, so these words come from the part itself and not from the catalogue.
  EXPECT_EQ(texts(), (std::vector<std::string>{"Ana Menü", "Bölüm Seçin", "Ayarlar"}));
}

TEST_F(HeadersTest, ButtonsSetTheWordsAndRememberTheChoice) {
  build();
  headers->En();
  EXPECT_EQ(texts(), (std::vector<std::string>{"Main Menu", "Select Level", "Settings"}));
  EXPECT_EQ(t->store->getString(keys::Dil), "En");
  headers->Tr();
  EXPECT_EQ(t->store->getString(keys::Dil), "Tr");
}

TEST(SetQuality, SetsLevelsZeroThreeAndFiveWithoutStoringThem) {
  TestHost t;
  auto& q = t.entity("Quality").add<SetQuality>();
  t->store->setInt(keys::QualityLevelIndex, 3);
  q.SetHigh();
  EXPECT_EQ(t->quality.level, 5);
  q.SetLow();
  EXPECT_EQ(t->quality.level, 0);
  q.SetMedium();
  EXPECT_EQ(t->quality.level, 3);
  t->quality.set(1);
  // SetMedium uses level 3, the same number as the stored one, so a check right after it could not
  // notice a write. Ending on SetHigh means that a write would leave 5.
  q.SetHigh();
  EXPECT_EQ(t->store->getInt(keys::QualityLevelIndex), 3);
}

TEST(AutoFontSize, FontSizeFollowsTheScreenWidth) {
  struct Case {
    int width;
    float multiple;
    int expected;
  };
  // Width times multiple, rounded to the nearest whole number: 1280 times 0.06 is 76.8 and gives
  // 77.
  for (const Case& c : {Case{800, 0.06f, 48}, Case{1280, 0.06f, 77}, Case{1000, 0.1f, 100}}) {
    TestHost t(c.width, 600);
    Entity& e = t.entity("Caption");
    e.setActive(false);
    auto& text = e.add<UiText>();
    auto& size = e.add<AutoFontSize>();
    size.Multiple = c.multiple;
    // Activated only now, so that the size is computed from the multiple of this case.
    e.setActive(true);
    t.step();
    EXPECT_EQ(size.FontSize, c.expected) << c.width;
    EXPECT_EQ(text.fontSize, c.expected) << c.width;
  }
}

}  // namespace
}  // namespace gloam
