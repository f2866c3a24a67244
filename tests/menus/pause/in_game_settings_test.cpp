// The full pause menu: what it applies at load and start, pausing at fixed 0 and resuming
// at fixed 1, the key toggling on release, the control schemes, the sensitivity, the blur,
// the quit confirmation, and leaving with a full-screen ad.
#include "menus/pause/in_game_settings.h"

#include <gtest/gtest.h>

#include "core/progress.h"
#include "menus/pause/pause_scene.h"

namespace gloam {
namespace {

using testing::PauseScene;
using testing::TestHost;

// Wires an InGameSettings into the shared pause scene by hand while the scene is not yet started.
// A test first changes the store, the time scale or a field, then calls scene.start(), which makes
// the menu read them; setting them later would test nothing about load. The button and the slider
// are bound to the menu's methods by name, so a simulated press or a slider change travels the
// same route as a direct call.
class InGameSettingsTest : public ::testing::Test {
 protected:
  InGameSettingsTest() {
    menu = &scene.pauseEntity->add<InGameSettings>();
    menu->InGameMenu = scene.panel;
    menu->QuitMenu = scene.quitMenu;
    menu->ControlsMenu = scene.controlsMenu;
    menu->RestartBtn = scene.restart;
    menu->ToMainMenuBtn = scene.toMainMenu;
    menu->VirtualJoystick = scene.joystick;
    menu->TouchButtons = scene.touchButtons;
    menu->CameraBlur = scene.camera;
    menu->CallAds = scene.ads;
    menu->KaliteArkaPlanlar = scene.highlights;
    menu->SensivityValueText = scene.sensivityValue;
    scene.settingsButton->get<UiButton>()->onClick = {PauseScene::bind(*menu, "OnMenuStatusChange")};
    scene.slider->onValueChanged = {PauseScene::bind(*menu, "SetSensivity", "value")};
    // A default for tests that don't care about sensitivity; those that do overwrite it before
    // scene.start().
    t->store->setFloat(keys::ControlSensivity, 35);
  }

  // Must stay above scene: members are built in declaration order and scene is constructed from t.
  TestHost t{1280, 720, testing::emptySceneContent()};
  PauseScene scene{t};
  InGameSettings* menu = nullptr;
};

TEST_F(InGameSettingsTest, LoadReportsTheLevelAndRestoresTimeAndSound) {
  // Time and sound begin at 0, as a paused scene would leave them, so the 1s below can only come
  // from loading.
  t->time.timeScale = 0;
  t->audio.setMasterVolume(0);
  scene.start();
  EXPECT_TRUE(scene.reported("LoadedLevel7"));
  EXPECT_EQ(t->time.timeScale, 1.0f);
  EXPECT_EQ(t->audio.masterVolume(), 1.0f);
  EXPECT_EQ(t->time.targetFrameRate, 300);
  EXPECT_EQ(menu->TouchPadControl, scene.lookPad);
}

TEST_F(InGameSettingsTest, StartAppliesTheStoredSchemeQualityAndSensitivity) {
  t->store->setInt(keys::ControlIndex, 1);
  // Quality levels and highlights are numbered differently: level 3 lights highlight 1.
  t->store->setInt(keys::QualityLevelIndex, 3);
  t->store->setFloat(keys::ControlSensivity, 42.5f);
  scene.start();
  EXPECT_EQ(menu->ControlIndex, 1);
  EXPECT_TRUE(scene.joystick->activeSelf());
  EXPECT_FALSE(scene.touchButtons->activeSelf());
  EXPECT_EQ(t->quality.level, 3);
  EXPECT_TRUE(scene.highlights[1]->activeSelf());
  EXPECT_FALSE(scene.highlights[0]->activeSelf());
  EXPECT_EQ(scene.lookPad->speedX, 42.5f);
  EXPECT_EQ(scene.lookPad->speedY, 42.5f);
  EXPECT_EQ(scene.sensivityValue->text, "42.5");
}

TEST_F(InGameSettingsTest, WholeSensitivityShowsWithoutDecimals) {
  scene.start();
  EXPECT_EQ(scene.sensivityValue->text, "35");
}

TEST_F(InGameSettingsTest, ControlChangeShowsTheSchemeAndStoresIt) {
  scene.start();
  struct Case {
    int index;
    bool joystick, buttons;
  };
  // From the authored state (both shown) each time.
  const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}, {7, true, true}};
  // Schemes 0 and 7 leave both controls shown, 1 hides the touch buttons, 2 hides the joystick and
  // 3 hides both. Without the reset, case 7 would begin with both hidden by case 3.
  for (const auto& c : cases) {
    scene.joystick->setActive(true);
    scene.touchButtons->setActive(true);
    menu->ControlChange(c.index);
    EXPECT_EQ(scene.joystick->activeSelf(), c.joystick) << c.index;
    EXPECT_EQ(scene.touchButtons->activeSelf(), c.buttons) << c.index;
    // The index is stored as given, even 7, which has no layout of its own. The fallback of -1
    // keeps a missing key from passing as a stored 0.
    EXPECT_EQ(t->store->getInt(keys::ControlIndex, -1), c.index);
  }
}

TEST_F(InGameSettingsTest, PauseStopsTimeAndResumeAlwaysGivesOne) {
  scene.start();
  // Neither value is 1, so the test can tell a resume to fixed values from one that restores what
  // was there before.
  t->time.timeScale = 1.2f;
  t->audio.setMasterVolume(0.7f);
  menu->OnMenuStatusChange();
  EXPECT_TRUE(menu->m_Paused);
  EXPECT_EQ(t->time.timeScale, 0.0f);
  EXPECT_EQ(t->audio.masterVolume(), 0.0f);
  menu->OnMenuStatusChange();
  EXPECT_FALSE(menu->m_Paused);
  EXPECT_EQ(t->time.timeScale, 1.0f);
  EXPECT_EQ(t->audio.masterVolume(), 1.0f);
}

TEST_F(InGameSettingsTest, SettingsButtonOpensAndTheBackKeyClosesOnRelease) {
  scene.start();
  ASSERT_TRUE(ui::press(*t, *scene.settingsButton));
  EXPECT_TRUE(menu->m_Paused);
  t->input.keyPressed(Key::Back);
  t.step();
  EXPECT_TRUE(menu->m_Paused) << "the key acts on release";
  t->input.keyReleased(Key::Back);
  t.step();
  EXPECT_FALSE(menu->m_Paused);
  EXPECT_FALSE(scene.panel->activeSelf());
  EXPECT_EQ(t->time.timeScale, 1.0f);
  // No press comes before this release: the menu looks at the release alone, and toggles on each
  // one.
  t->input.keyReleased(Key::Back);
  t.step();
  EXPECT_TRUE(menu->m_Paused) << "a second release opens it again";
}

TEST_F(InGameSettingsTest, OpeningShowsTheBannerPanelBlurSliderAndCaptions) {
  // Differs from the fixture's 35, so the slider can only show 50 by reading the store.
  t->store->setFloat(keys::ControlSensivity, 50);
  scene.start();
  menu->OnMenuStatusChange();
  EXPECT_TRUE(scene.adCalled("banner.show"));
  EXPECT_TRUE(scene.panel->activeSelf());
  EXPECT_TRUE(scene.blur->enabled);
  // The fixture never sets this field; by the time the menu is open it has found the slider
  // itself.
  EXPECT_EQ(menu->ControlSensivitySlider, scene.slider);
  EXPECT_EQ(scene.slider->value, 50.0f);
  EXPECT_EQ(scene.captions[0]->text, "#!#Resume_Header#!#");
  EXPECT_EQ(scene.captions[4]->text, "#!#Sensivity_Header#!#");
  EXPECT_EQ(scene.captions[6]->text, "#!#BackToMainMenu_Header#!#");
  menu->OnMenuStatusChange();
  EXPECT_FALSE(scene.blur->enabled);
  EXPECT_TRUE(scene.adCalled("banner.hide"));
}

TEST_F(InGameSettingsTest, SliderFeedsTheLookPadTheStoreAndTheValueText) {
  scene.start();
  menu->OnMenuStatusChange();
  // setValue fires the SetSensivity binding from the fixture, so this one call has to reach the
  // look pad on both axes, the store and the text. 22.25 is exact in binary, which makes the plain
  // equality checks valid.
  scene.slider->setValue(22.25f);
  EXPECT_EQ(scene.lookPad->speedX, 22.25f);
  EXPECT_EQ(scene.lookPad->speedY, 22.25f);
  EXPECT_EQ(t->store->getFloat(keys::ControlSensivity), 22.25f);
  EXPECT_EQ(scene.sensivityValue->text, "22.25");
}

TEST_F(InGameSettingsTest, QuitConfirmationLocksAndUnlocksRestartAndReturn) {
  scene.start();
  menu->OnMenuStatusChange();
  menu->BackToMainMenuConfirmOpen();
  EXPECT_TRUE(scene.quitMenu->activeSelf());
  EXPECT_EQ(scene.quitCaptions[0]->text, "#!#ExitCheck_Header#!#");
  EXPECT_EQ(scene.quitCaptions[1]->text, "#!#Yes#!#");
  EXPECT_EQ(scene.quitCaptions[2]->text, "#!#No#!#");
  // Both buttons are locked while the question is open, so neither can be used behind it;
  // QuitDenied has to give both back.
  EXPECT_FALSE(scene.restart->interactable);
  EXPECT_FALSE(scene.toMainMenu->interactable);
  menu->QuitDenied();
  EXPECT_FALSE(scene.quitMenu->activeSelf());
  EXPECT_TRUE(scene.restart->interactable);
  EXPECT_TRUE(scene.toMainMenu->interactable);
}

TEST_F(InGameSettingsTest, ReturningToTheMainMenuShowsAFullScreenAdAndLoadsSceneZero) {
  scene.start();
  menu->OnMenuStatusChange();
  menu->QuitConfirmed();
  EXPECT_TRUE(scene.reported("MainMenuFrom7"));
  // The ad is requested inside QuitConfirmed itself, so it is checked before the frame that
  // carries out the scene change.
  EXPECT_TRUE(scene.fullScreenAdShown());
  t.step();
  EXPECT_EQ(t->scenes.currentIndex(), 0);
}

TEST_F(InGameSettingsTest, RestartShowsAFullScreenAdAndReloadsTheChapter) {
  scene.start();
  // The scene is number 7 before and after a restart, so the index alone can't prove a reload. The
  // switch counter can: it must rise by exactly one.
  const int switches = t->scenes.switches();
  menu->RestartCurrentLevel();
  EXPECT_TRUE(scene.fullScreenAdShown());
  t.step();
  EXPECT_EQ(t->scenes.switches(), switches + 1);
  EXPECT_EQ(t->scenes.currentIndex(), 7);
}

TEST_F(InGameSettingsTest, ControlsMenuOpensWithItsCaptionsAndCloses) {
  scene.start();
  menu->OpenControlsMenu();
  EXPECT_TRUE(scene.controlsMenu->activeSelf());
  EXPECT_EQ(scene.controlCaptions[1]->text, "#!#Select_Note#!#");
  EXPECT_EQ(scene.controlCaptions[2]->text, "#!#RetunButton_Header#!#");
  menu->CloseControlsMenu();
  EXPECT_FALSE(scene.controlsMenu->activeSelf());
}

TEST_F(InGameSettingsTest, MissingFacadeAndBlurAreSkippedWithWarnings) {
  // Cleared after the fixture has wired them and before start, so the menu goes through load,
  // pause and quit without either one.
  menu->CallAds = nullptr;
  menu->CameraBlur = nullptr;
  scene.start();
  menu->OnMenuStatusChange();
  EXPECT_TRUE(menu->m_Paused);
  EXPECT_EQ(t->time.timeScale, 0.0f);
  EXPECT_TRUE(t->log.contains("CallAds is not set"));
  menu->QuitConfirmed();
  t.step();
  EXPECT_EQ(t->scenes.currentIndex(), 0);
}

}  // namespace
}  // namespace gloam

namespace gloam {
namespace {

// Every way a panel holds the game: the menu stays shut, so its resume cannot set time running
// under the panel. Closing an open menu is never refused.
TEST_F(InGameSettingsTest, DoesNotOpenWhileAPanelHoldsTimeOrLocksThePauseButton) {
  // A plain function pointer is enough because the lambdas capture nothing; the scene and host
  // come in as arguments.
  struct Case {
    const char* what;
    void (*lock)(PauseScene&, TestHost&);
  };
  // The image case comes last because it adds a UiImage that stays on the button; the cases before
  // it run with no image at all.
  const Case cases[] = {
      {"time stopped", [](PauseScene&, TestHost& t) { t->time.timeScale = 0; }},
      {"button hidden", [](PauseScene& s, TestHost&) { s.settingsButton->setActive(false); }},
      {"button locked", [](PauseScene& s, TestHost&) { s.settingsButton->get<UiButton>()->interactable = false; }},
      {"button image off", [](PauseScene& s, TestHost&) { s.settingsButton->add<UiImage>().enabled = false; }},
  };
  // Started once for all cases, so a lock left in place would make the next case pass for the
  // wrong reason.
  scene.start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.lock(scene, t);
    menu->OnMenuStatusChange();
    EXPECT_FALSE(menu->m_Paused);
    EXPECT_FALSE(scene.panel->activeSelf());
    // Nothing has opened the menu so far, so a single banner call would mean a refused opening
    // still got as far as the ads.
    EXPECT_FALSE(scene.adCalled("banner.show"));
    // Undo the lock for the next case.
    t->time.timeScale = 1;
    scene.settingsButton->setActive(true);
    scene.settingsButton->get<UiButton>()->interactable = true;
    // Null until the last case has added the image.
    if (auto* image = scene.settingsButton->get<UiImage>()) image->enabled = true;
  }
  menu->OnMenuStatusChange();
  ASSERT_TRUE(menu->m_Paused);
  // The menu is open, so time is already at 0, and now the button is locked too. Either would
  // refuse an opening, yet the same call must still close the menu and set time running.
  scene.settingsButton->get<UiButton>()->interactable = false;
  menu->OnMenuStatusChange();
  EXPECT_FALSE(menu->m_Paused);
  EXPECT_EQ(t->time.timeScale, 1.0f);
}

TEST_F(InGameSettingsTest, SubPanelsShowAloneAndResumingClosesThem) {
  scene.start();
  menu->OnMenuStatusChange();
  // The main panel gives way to the sub-panel and returns when that closes, so the two are never
  // on screen together.
  menu->OpenControlsMenu();
  EXPECT_FALSE(scene.panel->activeSelf());
  menu->CloseControlsMenu();
  EXPECT_TRUE(scene.panel->activeSelf());
  menu->BackToMainMenuConfirmOpen();
  EXPECT_FALSE(scene.panel->activeSelf());
  menu->QuitDenied();
  EXPECT_TRUE(scene.panel->activeSelf());

  // The back key from inside a sub-panel resumes with nothing left on screen.
  menu->BackToMainMenuConfirmOpen();
  menu->OnMenuStatusChange();
  EXPECT_FALSE(scene.quitMenu->activeSelf());
  EXPECT_FALSE(scene.panel->activeSelf());
  // The confirmation had locked this button. Resuming skips QuitDenied, so the resume has to
  // unlock it, or the next pause would show a dead Restart.
  EXPECT_TRUE(scene.restart->interactable);
  // Pauses again, to repeat the check from the controls menu.
  menu->OnMenuStatusChange();
  menu->OpenControlsMenu();
  menu->OnMenuStatusChange();
  EXPECT_FALSE(scene.controlsMenu->activeSelf());
  EXPECT_FALSE(scene.panel->activeSelf());
  EXPECT_EQ(t->time.timeScale, 1.0f);
}

}  // namespace
}  // namespace gloam
