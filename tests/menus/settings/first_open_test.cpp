// FirstOpen: the first start hides the menu behind the first-run panel and seeds the store;
// later starts repair an out-of-range sensitivity and nightmare progress; closing the panel
// brings the menu back, whose controller then reads the seeded keys.
#include "menus/settings/first_open.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/progress.h"
#include "menus/main_menu/menu_scene.h"

namespace gloam {
namespace {

using testing::MenuScene;
using testing::TestHost;

// Sets the first-run panel beside a complete main menu and checks which of the two appears and
// what the store holds afterwards. FirstRunScene builds the menu first and hangs FirstOpen, its
// cameras and its panel under the same root, so one start call brings everything up together.
// Tests choose the kind of start beforehand: an empty store gives a first start, while the
// FirstOpen key set to 1 gives a later one. The repair tests then compare the stored values with
// what the menu itself has read.
struct FirstRunScene {
  explicit FirstRunScene(TestHost& t) : menu(t) {
    Entity& e = t.entity("FirstOpen", menu.root);
    first = &e.add<FirstOpen>();
    first->MainCamera = &t.entity("MainCamera", menu.root);
    first->LoadingScreen = &t.entity("LoadingScreen", menu.root);
    first->LoadingScreen->setActive(false);
    first->MainCanvas = {menu.canvas};
    first->FirstOpenPanel = &t.entity("FirstOpenPanel", menu.root);
    first->FirstOpenPanel->setActive(false);
    first->FirstOpenCanvas = &first->FirstOpenPanel->add<Canvas>();
    first->FirstOpenCanvas->enabled = false;
    first->FirstOpenCamera = &t.entity("FirstOpenCamera", menu.root);
    first->FirstOpenCamera->setActive(false);
    for (const char* name : {"LowQualityButtonText", "MediumQualityButtonText", "HighQualityButtonText",
                             "Language Text", "Graphic Text", "OkText"})
      captions.push_back(&t.entity(name, first->FirstOpenPanel).add<UiText>());
    for (int i = 0; i < 3; ++i)
      first->KaliteArkaPlanlar.push_back(&t.entity("PanelHighlight" + std::to_string(i), first->FirstOpenPanel));
    for (Entity* h : first->KaliteArkaPlanlar) h->setActive(false);
  }

  MenuScene menu;
  FirstOpen* first = nullptr;
  std::vector<UiText*> captions;
};

// Gives each test a fresh host with an empty store, so without further setup a test sees a first
// start.
class FirstOpenTest : public ::testing::Test {
 protected:
  TestHost t;
  FirstRunScene scene{t};
  ProgressStore& store() { return *t->store; }
};

TEST_F(FirstOpenTest, FirstStartShowsThePanelAndSeedsTheStore) {
  scene.menu.start();
  // This log entry appears on the first start only; the test for later starts checks that it is
  // absent.
  EXPECT_TRUE(t->log.contains("Test"));
  EXPECT_FALSE(scene.first->MainCamera->activeSelf());
  EXPECT_FALSE(scene.menu.canvas->activeSelf());
  EXPECT_TRUE(scene.first->FirstOpenPanel->activeSelf());
  EXPECT_TRUE(scene.first->FirstOpenCamera->activeSelf());
  EXPECT_TRUE(scene.first->FirstOpenCanvas->enabled);
  // Captions are addressed by their order in the scene: 0 is low quality, 3 the language and 5 the
  // OK button.
  EXPECT_EQ(scene.captions[0]->text, "#!#LowQualityButton_Header#!#");
  EXPECT_EQ(scene.captions[3]->text, "#!#OptionsLanguageSelections_Header#!#");
  EXPECT_EQ(scene.captions[5]->text, "#!#Ok_Note#!#");
  EXPECT_EQ(t->quality.level, 0);
  EXPECT_TRUE(scene.first->KaliteArkaPlanlar[0]->activeSelf());
  EXPECT_FALSE(scene.first->KaliteArkaPlanlar[2]->activeSelf());

  EXPECT_EQ(store().getInt(keys::FirstOpen), 1);
  // The default of -1 shows that 0 was really written and is not just the answer for a missing
  // key.
  EXPECT_EQ(store().getInt(keys::ControlIndex, -1), 0);
  EXPECT_EQ(store().getFloat(keys::ControlSensivity), 35.0f);
  EXPECT_EQ(store().getInt(keys::TotalHeart), 1);
  EXPECT_TRUE(store().has(keys::KabusCurrentLevel));
  EXPECT_TRUE(store().has(keys::KacisCurrentLevel));
  EXPECT_TRUE(store().has(keys::QualityLevelIndex));
  // Nightmare and escape progress are seeded above, but story progress stays unwritten.
  EXPECT_FALSE(store().has(keys::CurrentLevel));
  // The menu behind the panel has not started.
  EXPECT_FALSE(scene.menu.prefs->started());
}

TEST_F(FirstOpenTest, ClosingThePanelBringsBackTheMenuWithTheSeededKeys) {
  scene.menu.start();
  // The table holds a single key, so the OK caption changes at once while other texts, such as the
  // level header checked below, still show their marked keys.
  t->texts.setTable("DE", {{"Ok_Note", "Gut"}});
  scene.first->ChangeLanguage("DE");
  EXPECT_EQ(scene.captions[5]->text, "Gut");
  scene.first->GraphicSettings(4);
  scene.first->CloseFirstOpen();
  EXPECT_TRUE(scene.first->MainCamera->activeSelf());
  EXPECT_TRUE(scene.first->LoadingScreen->activeSelf());
  EXPECT_TRUE(scene.menu.canvas->activeSelf());
  EXPECT_FALSE(scene.first->FirstOpenPanel->activeSelf());
  EXPECT_FALSE(scene.first->FirstOpenCamera->activeSelf());
  EXPECT_FALSE(scene.first->FirstOpenCanvas->enabled);
  // The menu's canvas is active again by now, but its controller starts only in this step, and it
  // then reads the seeded keys.
  t.step();
  EXPECT_TRUE(scene.menu.prefs->started());
  // With freshly seeded progress exactly these three buttons are open.
  EXPECT_EQ(scene.menu.unlockedButtons(), (std::vector<int>{0, 10, 20}));
  EXPECT_EQ(scene.menu.prefs->TotalHeartText->text, "1x");
  EXPECT_EQ(t->quality.level, 4);                                      // the panel's choice, stored and applied again
  EXPECT_EQ(scene.menu.prefs->LevelHeaders[0]->text, "#!#Level1#!#");  // DE has no Level1
}

TEST_F(FirstOpenTest, ControlChangeOnThePanelDoesNothing) {
  scene.menu.start();
  // Asks for scheme 2, yet the store must keep the 0 seeded at the start.
  scene.first->ControlChange(2);
  EXPECT_EQ(store().getInt(keys::ControlIndex, -1), 0);
}

TEST_F(FirstOpenTest, LaterStartsKeepTheMenuAndTheFirstRunCanvasOff) {
  store().setInt(keys::FirstOpen, 1);
  // 20 lies within the accepted range of 10 to 60, so no repair takes place in this test.
  store().setFloat(keys::ControlSensivity, 20);
  // Switched on beforehand, since the scene builds it off and the check below would otherwise
  // prove nothing.
  scene.first->FirstOpenCanvas->enabled = true;
  scene.menu.start();
  EXPECT_FALSE(scene.first->FirstOpenCanvas->enabled);
  EXPECT_TRUE(scene.menu.canvas->activeSelf());
  EXPECT_FALSE(scene.first->FirstOpenPanel->activeSelf());
  EXPECT_TRUE(scene.menu.prefs->started());
  EXPECT_FALSE(t->log.contains("Test"));
}

// Later starts: out-of-range settings are repaired before the menu reads them.
TEST(FirstOpenRepair, SensivityOutsideItsRangeResetsItAndTheHearts) {
  struct Case {
    // Empty means that the key is never written, which is a different case from a stored 0,
    // although both end at 35.
    std::optional<float> stored;
    float expected;
    int hearts;
  };
  // Both limits are inclusive: 10 and 60 stay, while 9.9 and 60.1 become 35. A reset of the
  // sensitivity also takes the hearts from 5 to 1.
  const Case cases[] = {{std::nullopt, 35, 1}, {0, 35, 1},  {9.9f, 35, 1},  {10, 10, 5},
                        {42.5f, 42.5f, 5},     {60, 60, 5}, {60.1f, 35, 1}, {-20, 35, 1}};
  for (const auto& c : cases) {
    // Each case needs its own host and scene, because a start changes the store.
    TestHost t;
    FirstRunScene scene(t);
    t->store->setInt(keys::FirstOpen, 1);
    t->store->setInt(keys::TotalHeart, 5);
    if (c.stored) t->store->setFloat(keys::ControlSensivity, *c.stored);
    scene.menu.start();
    const std::string label = c.stored ? std::to_string(*c.stored) : "never written";
    EXPECT_EQ(t->store->getFloat(keys::ControlSensivity), c.expected) << label;
    EXPECT_EQ(t->store->getInt(keys::TotalHeart), c.hearts) << label;
    // The menu's own text must agree, for example "1x" after a reset, which shows that the repair
    // ran before the menu read the store.
    EXPECT_EQ(scene.menu.prefs->TotalHeartText->text, std::to_string(c.hearts) + "x") << label;
  }
}

TEST(FirstOpenRepair, NightmareProgressOutsideZeroToTenResetsItAndEscape) {
  struct Case {
    int nightmare;
    int nightmareAfter, escapeAfter;
  };
  // 10 is the last accepted value. 11 and -1 both reset nightmare progress to 0 and take escape
  // progress from 6 to 0 with it.
  const Case cases[] = {{11, 0, 0}, {10, 10, 6}, {0, 0, 6}, {-1, 0, 0}, {1000, 0, 0}};
  for (const auto& c : cases) {
    TestHost t;
    FirstRunScene scene(t);
    t->store->setInt(keys::FirstOpen, 1);
    // A valid sensitivity keeps the other repair out of this test.
    t->store->setFloat(keys::ControlSensivity, 35);
    t->store->setInt(keys::KabusCurrentLevel, c.nightmare);
    // Not zero, so that a reset can be told from an untouched value.
    t->store->setInt(keys::KacisCurrentLevel, 6);
    // 14 would be out of range for nightmare progress, but the story key has no such check and
    // stays as it is.
    t->store->setInt(keys::CurrentLevel, 14);
    scene.menu.start();
    EXPECT_EQ(t->store->getInt(keys::KabusCurrentLevel), c.nightmareAfter) << c.nightmare;
    EXPECT_EQ(t->store->getInt(keys::KacisCurrentLevel), c.escapeAfter) << c.nightmare;
    EXPECT_EQ(t->store->getInt(keys::CurrentLevel), 14) << "story progress is not validated";
    EXPECT_EQ(scene.menu.prefs->KabusCurrentLevel, c.nightmareAfter) << "the menu reads the repaired value";
  }
}

}  // namespace
}  // namespace gloam
