// The main menu: start-up, chapter unlocking, captions in their order, graphics quality and
// its highlights, hearts, panels that take taps only once open, the back key per panel, and
// the new game with and without a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/progress.h"
#include "menus/main_menu/menu_scene.h"

namespace gloam {
namespace {

using testing::MenuScene;
using testing::TestHost;

// Drives the main menu through a scene built in code, with a new host and store for each test. A
// test first sets stored values or edits the authored lists, then calls menu.start(), which
// activates the scene's root so its behaviours load and runs one frame; anything meant to affect
// start-up has to be set before that call. Afterwards the tests call the controller and the
// manager directly, press buttons or send the back key, and compare the store, captions,
// highlights, panels, events and log. The scene keeps a reference to the host, so the host is
// declared first.
class MainMenuTest : public ::testing::Test {
 protected:
  TestHost t;
  MenuScene menu{t};
  ProgressStore& store() { return *t->store; }
  // Searches the whole list of events since the host was made, so it tells that an event was sent
  // but not when or how often.
  bool reported(std::string_view event) const {
    const auto& events = t.host->analytics.events();
    return std::find(events.begin(), events.end(), event) != events.end();
  }
};

TEST_F(MainMenuTest, StartUpRestoresTimeAndSoundAndResetsTheControlScheme) {
  t->time.timeScale = 0;  // as a chapter's pause menu leaves them
  t->audio.setMasterVolume(0);
  // A value other than 0, so that the reset at start-up shows.
  store().setInt(keys::ControlIndex, 3);
  menu.start();
  EXPECT_EQ(t->time.timeScale, 1.0f);
  EXPECT_EQ(t->audio.masterVolume(), 1.0f);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store().getInt(keys::ControlIndex, -1), 0);
  EXPECT_EQ(t->time.targetFrameRate, 300);
  EXPECT_TRUE(reported("MainMenuOpened"));
  EXPECT_TRUE(menu.menus["MainMenu"]->IsOpen());
}

TEST_F(MainMenuTest, StoredProgressUnlocksTheChapterButtons) {
  store().setInt(keys::CurrentLevel, 3);
  store().setInt(keys::KabusCurrentLevel, 0);
  store().setInt(keys::KacisCurrentLevel, 2);
  menu.start();
  // Each mode has ten buttons, starting at 0, 10 and 20. Story 3 gives 0 to 2, nightmare 0 still
  // gives its first button, 10, and escape 2 gives 20 and 21.
  EXPECT_EQ(menu.unlockedButtons(), (std::vector<int>{0, 1, 2, 10, 20, 21}));
}

TEST_F(MainMenuTest, EscapeProgressPastTheLastButtonUnlocksUpToItWithoutFault) {
  // Negative values unlock nothing, not even a mode's first button, so what is unlocked below
  // comes from escape alone.
  store().setInt(keys::CurrentLevel, -2);
  store().setInt(keys::KabusCurrentLevel, -1);
  // Forty buttons counted from 20 would reach index 59, but the list ends at 29, so ten are
  // unlocked.
  store().setInt(keys::KacisCurrentLevel, 40);
  menu.start();
  std::vector<int> escape(10);
  std::iota(escape.begin(), escape.end(), 20);
  EXPECT_EQ(menu.unlockedButtons(), escape);
}

TEST_F(MainMenuTest, ShortAuthoredListsUnlockWhatTheyHoldAndWarn) {
  auto& prefs = *menu.prefs;
  // Five buttons with four locks leave pairs 0 to 3 complete. Story progress of 10 asks for ten
  // buttons, so the unlocking runs past the end of both lists.
  prefs.Butonlar.resize(5);
  prefs.Kilitler.resize(4);
  prefs.GeneralHeaders.resize(3);
  store().setInt(keys::CurrentLevel, 10);
  menu.start();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(prefs.Butonlar[i]->interactable) << i;
  EXPECT_FALSE(prefs.Butonlar[4]->interactable) << "its lock is missing";
  EXPECT_TRUE(t->log.contains("chapter button 4"));
  EXPECT_TRUE(t->log.contains("GeneralHeaders[3]"));
  // The last header still present gets its caption, so the missing slot 3 does not stop the ones
  // before it.
  EXPECT_EQ(prefs.GeneralHeaders[2]->text, "#!#SelectLevelButton_Header#!#");
}

TEST_F(MainMenuTest, CaptionsFollowTheirKeysAndTheRefreshOrder) {
  // One text in two slots shows the key of the slot refreshed last.
  menu.prefs->LevelHeaders[0] = menu.prefs->GeneralHeaders[17];     // levels, then 17..20
  // text1 is written first and header 22 later, so the shared text ends with the key of slot 22.
  menu.prefs->text1 = menu.prefs->GeneralHeaders[22];               // text1, then 22
  menu.prefs->GeneralHeaders[32] = menu.prefs->ThankPanelOkayText;  // 32, then the OK caption
  menu.start();
  const auto& h = menu.prefs->GeneralHeaders;
  // No language table is set here, so a caption shows its key between #!# marks, which makes the
  // key itself visible.
  EXPECT_EQ(h[1]->text, "#!#NewGameButton_Header#!#");
  // The key is spelled with a dotless ı and has to match exactly; a plain i would be another key.
  EXPECT_EQ(h[6]->text, "#!#ExıtButton_Header#!#");
  EXPECT_EQ(h[16]->text, "#!#SelectLevel_Header#!#");
  // Level header 0 shares this text and was written earlier, so its own key no longer shows.
  EXPECT_EQ(h[17]->text, "#!#RetunButton_Header#!#");
  EXPECT_EQ(menu.prefs->LevelHeaders[1]->text, "#!#Level2#!#");
  EXPECT_EQ(menu.prefs->LevelHeaders[29]->text, "#!#Level30#!#");
  EXPECT_EQ(h[22]->text, "#!#AboutUsFullText#!#");
  // This text is in no other slot and keeps its own key, unlike text1 above.
  EXPECT_EQ(menu.prefs->text2->text, "#!#RetunButton_Header#!#");
  EXPECT_EQ(h[26]->text, "#!#Yes#!#");
  EXPECT_EQ(h[28]->text, "#!#NewGameCheck_Header#!#");
  EXPECT_EQ(h[29]->text, "#!#Loading_Title#!#");
  EXPECT_EQ(h[31]->text, "#!#Kabus_Note#!#");
  EXPECT_EQ(menu.prefs->ThankPanelOkayText->text, "#!#Ok_Note#!#");
  // Slot 0 gets no caption from the refresh.
  EXPECT_TRUE(h[0]->text.empty());
}

TEST_F(MainMenuTest, ChangeLanguageSwitchesAndRefreshesEveryCaption) {
  t->texts.setTable("EN", {{"Level1", "Chapter 1"}, {"Ok_Note", "OK"}});
  t->texts.setTable("DE", {{"Level1", "Kapitel 1"}, {"Ok_Note", "Gut"}});
  t->texts.switchLanguage("EN");
  menu.start();
  EXPECT_EQ(menu.prefs->LevelHeaders[0]->text, "Chapter 1");
  // No frame runs between this call and the checks, so the call has to refresh the captions
  // itself.
  menu.prefs->ChangeLanguage("DE");
  EXPECT_EQ(t->texts.currentLanguage(), "DE");
  EXPECT_EQ(menu.prefs->LevelHeaders[0]->text, "Kapitel 1");
  EXPECT_EQ(menu.prefs->ThankPanelOkayText->text, "Gut");
}

TEST_F(MainMenuTest, GraphicSettingsSetsStoresAndMovesTheHighlight) {
  menu.start();
  struct Case {
    int index;
    std::vector<bool> highlights;
  };
  // Each row starts from the row before: 2 leaves the highlights of 4 in place.
  const Case cases[] = {{0, {true, false, false}},
                        {3, {false, true, false}},
                        {4, {false, false, true}},
                        {2, {false, false, true}},
                        {5, {false, false, true}}};
  // The scene is not reset between rows, so their order matters. Levels 0, 3 and 4 light the
  // first, second and third highlight; 2 and 5 are applied and stored too, but the third stays
  // lit.
  for (const auto& c : cases) {
    menu.prefs->GraphicSettings(c.index);
    EXPECT_EQ(t->quality.level, c.index);
    EXPECT_EQ(store().getInt(keys::QualityLevelIndex), c.index);
    EXPECT_EQ(menu.highlights(), c.highlights) << "index " << c.index;
  }
}

TEST_F(MainMenuTest, StartAppliesTheStoredQuality) {
  store().setInt(keys::QualityLevelIndex, 2);
  // The highlights start out active and level 2 does not touch them, so without this all three
  // would read true.
  for (Entity* e : menu.prefs->KaliteArkaPlanlar) e->setActive(false);
  menu.start();
  EXPECT_EQ(t->quality.level, 2);
  EXPECT_EQ(menu.highlights(), (std::vector<bool>{false, false, false}));
}

TEST_F(MainMenuTest, HeartCounterShowsTheStoredHeartsOrOne) {
  menu.start();
  EXPECT_EQ(menu.prefs->TotalHeartText->text, "1x");
  store().setInt(keys::TotalHeart, 3);
  // The new count shows through this call, without a frame in between.
  menu.prefs->SetHeart();
  EXPECT_EQ(menu.prefs->TotalHeartText->text, "3x");
}

TEST_F(MainMenuTest, ThanksPanelOpensWithItsEventAndCloses) {
  menu.start();
  menu.prefs->OpenThanksPanel();
  EXPECT_TRUE(menu.prefs->ThanksPanel->activeSelf());
  EXPECT_TRUE(reported("MainMenuRewardedPlayed"));
  menu.prefs->CloseThankPanel();
  EXPECT_FALSE(menu.prefs->ThanksPanel->activeSelf());
}

TEST_F(MainMenuTest, TapsDuringAPanelsOpeningAnimationDoNothing) {
  Entity& marker = t.entity("Marker");
  Entity& button = *menu.menus["MainMenu"]->entity().findChild("MainMenuButton");
  // Pressing the button deactivates the marker, since SetActive gets 0, so an active marker proves
  // that the tap did nothing.
  UiBinding hide;
  hide.target = &marker;
  hide.type = "Entity";
  hide.operation = "SetActive";
  hide.argKind = "int";
  hide.intArg = 0;
  button.get<UiButton>()->onClick = {hide};
  menu.start();
  t.step();
  EXPECT_EQ(menu.menus["MainMenu"]->_animator->currentStateName(), "Opening");
  // One frame after the start the 0.5 s opening clip is still playing; settle() below runs 0.6 s,
  // which is enough to finish it.
  EXPECT_FALSE(ui::press(*t, button));
  EXPECT_TRUE(marker.activeSelf());
  menu.settle();
  EXPECT_EQ(menu.menus["MainMenu"]->_animator->currentStateName(), "MainMenuOpen");
  EXPECT_TRUE(ui::press(*t, button));
  EXPECT_FALSE(marker.activeSelf());
}

TEST_F(MainMenuTest, ClosedPanelsTakeNoTaps) {
  menu.start();
  menu.settle();
  auto* group = menu.menus["OptionsMenu"]->_CanvasGroup;
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
  menu.manager->showMenuNamed("OptionsMenu");
  menu.settle();
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts);
  // Showing one panel closes the one that was open, so the two never take taps together here.
  EXPECT_FALSE(menu.menus["MainMenu"]->_CanvasGroup->interactable);
}

TEST_F(MainMenuTest, BackKeyOpensTheReturnPanelOfTheOpenPanel) {
  menu.start();
  struct Case {
    const char* open;
    const char* expected;
  };
  // Each row opens its own panel first, so no row depends on the one before. The three chapter
  // lists go back to the mode panel and not straight to the main menu.
  const Case cases[] = {{"MainMenu", "ExitMenu"},
                        {"HikayeBolumleriSecme", "GenelLevellar"},
                        {"KabusBolumleriSecme", "GenelLevellar"},
                        {"KacisBolumleriSecme", "GenelLevellar"},
                        {"OptionsMenu", "MainMenu"},
                        {"GenelLevellar", "MainMenu"}};
  for (const auto& c : cases) {
    menu.manager->showMenuNamed(c.open);
    // The key is not released before the second frame, so a check for a held key would switch
    // panels again there.
    t->input.keyPressed(Key::Back);
    t.step();
    EXPECT_EQ(menu.manager->CurrentMenu, menu.menus[c.expected]) << "back from " << c.open;
    EXPECT_TRUE(menu.menus[c.expected]->IsOpen());
    EXPECT_FALSE(menu.menus[c.open]->IsOpen()) << c.open;
    t.step();  // the key went down once; no second switch
    EXPECT_EQ(menu.manager->CurrentMenu, menu.menus[c.expected]);
  }
}

TEST_F(MainMenuTest, ExitGameQuits) {
  menu.start();
  menu.manager->ExitGame();
  EXPECT_TRUE(t->device.quitRequested());
}

TEST_F(MainMenuTest, NewGameOnAFreshInstallStartsTheFirstChapterWithoutAsking) {
  menu.start();
  // A fresh store has no IsThereSave, so the chapter starts at once and the current panel stays
  // the main menu.
  menu.prefs->NewGameButtonBehavior();
  EXPECT_TRUE(reported("MainMenuTo1"));
  EXPECT_EQ(menu.loading->Levelİndex, 1);
  EXPECT_EQ(menu.manager->CurrentMenu, menu.menus["MainMenu"]);
}

TEST_F(MainMenuTest, NewGameAfterAChapterExitAsksFirst) {
  store().setInt(keys::IsThereSave, 1);
  menu.start();
  menu.prefs->NewGameButtonBehavior();
  EXPECT_EQ(menu.manager->CurrentMenu, menu.menus["NewGameMenu"]);
  EXPECT_TRUE(menu.menus["NewGameMenu"]->IsOpen());
  EXPECT_FALSE(reported("MainMenuTo1"));
}

TEST_F(MainMenuTest, ConfirmedNewGameResetsProgressOnly) {
  // The values differ from 0, so a reset that went too far would show.
  const std::pair<std::string_view, int> kept[] = {
      {keys::TotalHeart, 4}, {keys::QualityLevelIndex, 3}, {keys::DownStairsKey, 1}, {keys::ExitKey, 1}};
  for (auto [key, value] : kept) store().setInt(key, value);
  store().setInt(keys::CurrentLevel, 5);
  store().setInt(keys::KabusCurrentLevel, 2);
  store().setInt(keys::KacisCurrentLevel, 7);
  store().setInt(keys::IsThereSave, 1);
  menu.start();
  menu.manager->NewGameConfirm();
  for (auto key : {keys::CurrentLevel, keys::KabusCurrentLevel, keys::KacisCurrentLevel, keys::IsThereSave}) {
    // The reset writes 0 and does not delete the keys; the default of -1 below would show a
    // missing one.
    EXPECT_TRUE(store().has(key)) << key;
    EXPECT_EQ(store().getInt(key, -1), 0) << key;
  }
  for (auto [key, value] : kept) EXPECT_EQ(store().getInt(key), value) << key;
  EXPECT_TRUE(reported("MainMenuTo1"));
}

TEST_F(MainMenuTest, NewGameWithoutALoadingPanelIsSkippedWithAWarning) {
  // Renamed before the start, so the lookup by name finds nothing although the loading part is
  // still in the scene.
  menu.loading->entity().name = "SomethingElse";
  menu.start();
  menu.prefs->NewGameButtonBehavior();
  // The event is missing too, so the start is given up before it is reported.
  EXPECT_FALSE(reported("MainMenuTo1"));
  EXPECT_TRUE(t->log.contains("SplashScreen 1"));
}

}  // namespace
}  // namespace gloam
