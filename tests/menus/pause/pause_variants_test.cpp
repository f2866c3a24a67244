// The pause menu without controls and the pause-only menu: both remember the time scale
// and volume from before the pause; the menu without controls leaves without an ad.
#include <gtest/gtest.h>

#include "core/progress.h"
#include "menus/pause/in_game_menu.h"
#include "menus/pause/in_game_settings_without_controls.h"
#include "menus/pause/pause_scene.h"

namespace gloam {
namespace {

using testing::PauseScene;
using testing::TestHost;

// Wires the menu without controls into the same pause scene that the full menu uses. The joystick,
// highlights, slider and camera blur exist in the scene but are not handed to this menu, so tests
// can check that it leaves them alone. As with the full menu, stored values must be set before
// scene.start().
class WithoutControlsTest : public ::testing::Test {
 protected:
  WithoutControlsTest() {
    menu = &scene.pauseEntity->add<InGameSettingsWithoutControls>();
    menu->InGameMenu = scene.panel;
    menu->QuitMenu = scene.quitMenu;
    menu->RestartBtn = scene.restart;
    menu->ToMainMenuBtn = scene.toMainMenu;
    menu->CallAds = scene.ads;
    scene.settingsButton->get<UiButton>()->onClick = {PauseScene::bind(*menu, "OnMenuStatusChange")};
  }

  TestHost t{1280, 720, testing::emptySceneContent()};
  PauseScene scene{t};
  InGameSettingsWithoutControls* menu = nullptr;
};

TEST_F(WithoutControlsTest, ResumeRestoresTheEarlierTimeScaleAndVolume) {
  scene.start();
  // Values other than 1, because a resume to fixed values would otherwise look the same as a
  // restored one.
  t->time.timeScale = 1.2f;
  t->audio.setMasterVolume(0.7f);
  menu->OnMenuStatusChange();
  EXPECT_EQ(t->time.timeScale, 0.0f);
  EXPECT_EQ(t->audio.masterVolume(), 0.0f);
  EXPECT_TRUE(scene.panel->activeSelf());
  EXPECT_TRUE(scene.adCalled("banner.show"));
  EXPECT_EQ(scene.captions[0]->text, "#!#Resume_Header#!#");
  EXPECT_EQ(scene.captions[4]->text, "") << "no sensitivity caption";
  EXPECT_FALSE(scene.blur->enabled) << "no blur";
  menu->OnMenuStatusChange();
  EXPECT_EQ(t->time.timeScale, 1.2f);
  EXPECT_EQ(t->audio.masterVolume(), 0.7f);
  EXPECT_FALSE(scene.panel->activeSelf());
}

// It would restore a time scale of 0 under the panel that stopped time, so it stays shut; its
// quit confirmation shows alone and the back key from it resumes with nothing left open.
TEST_F(WithoutControlsTest, StaysShutOverAStoppedGameAndItsConfirmationShowsAlone) {
  scene.start();
  t->time.timeScale = 0;
  menu->OnMenuStatusChange();
  EXPECT_FALSE(menu->m_Paused);
  EXPECT_FALSE(scene.panel->activeSelf());
  t->time.timeScale = 1;
  // Opened with time at 1, so that is the scale the menu remembers and the last check expects
  // back.
  menu->OnMenuStatusChange();
  menu->BackToMainMenuConfirmOpen();
  EXPECT_FALSE(scene.panel->activeSelf());
  EXPECT_TRUE(scene.quitMenu->activeSelf());
  // One call has to close the confirmation, unlock Restart and resume, without passing through
  // QuitDenied.
  menu->OnMenuStatusChange();
  EXPECT_FALSE(scene.quitMenu->activeSelf());
  EXPECT_TRUE(scene.restart->interactable);
  EXPECT_EQ(t->time.timeScale, 1.0f);
}

TEST_F(WithoutControlsTest, StoredQualityIsAppliedWithoutHighlights) {
  t->store->setInt(keys::QualityLevelIndex, 4);
  // Switched off first, so a highlight lit by either the start or GraphicSettings would show up.
  for (Entity* h : scene.highlights) h->setActive(false);
  scene.start();
  EXPECT_EQ(t->quality.level, 4);
  menu->GraphicSettings(0);
  EXPECT_EQ(t->quality.level, 0);
  // Level 0 is also a likely default, so the fallback of -1 proves that it was really written.
  EXPECT_EQ(t->store->getInt(keys::QualityLevelIndex, -1), 0);
  for (Entity* h : scene.highlights) EXPECT_FALSE(h->activeSelf());
}

TEST_F(WithoutControlsTest, BackKeyTogglesOnRelease) {
  scene.start();
  ASSERT_TRUE(ui::press(*t, *scene.settingsButton));
  t->input.keyPressed(Key::Back);
  t.step();
  EXPECT_TRUE(menu->m_Paused);
  t->input.keyReleased(Key::Back);
  t.step();
  EXPECT_FALSE(menu->m_Paused);
  // Here 1 is the remembered scale from before the pause, not a fixed value.
  EXPECT_EQ(t->time.timeScale, 1.0f);
}

TEST_F(WithoutControlsTest, ReturningToTheMainMenuShowsNoAdAndReportsNothing) {
  scene.start();
  menu->OnMenuStatusChange();
  menu->BackToMainMenuConfirmOpen();
  EXPECT_FALSE(scene.restart->interactable);
  menu->QuitConfirmed();
  EXPECT_FALSE(scene.fullScreenAdShown());
  EXPECT_FALSE(scene.reported("MainMenuFrom7"));
  // Leaving goes straight from the confirmation to the menu scene without a resume, so quitting
  // has to hide the banner itself.
  EXPECT_TRUE(scene.adCalled("banner.hide"));
  t.step();
  EXPECT_EQ(t->scenes.currentIndex(), 0);
}

TEST_F(WithoutControlsTest, RestartReloadsTheChapterWithoutAnAd) {
  scene.start();
  // The chapter is scene 7 both before and after, so the count of switches is what shows the
  // reload.
  const int switches = t->scenes.switches();
  menu->RestartCurrentLevel();
  EXPECT_FALSE(scene.fullScreenAdShown());
  t.step();
  EXPECT_EQ(t->scenes.switches(), switches + 1);
  EXPECT_EQ(t->scenes.currentIndex(), 7);
}

TEST(InGameMenu, PausesAndRestoresTimeAndVolumeAndIgnoresTheBackKey) {
  TestHost t;
  Entity& e = t.entity("Pause");
  // Inactive while the scale is set to 0.3, so the load that activation triggers is what puts it
  // back to 1.
  e.setActive(false);
  auto& menu = e.add<InGameMenu>();
  t->time.timeScale = 0.3f;
  e.setActive(true);
  EXPECT_EQ(t->time.timeScale, 1.0f) << "load sets 1";
  t->time.timeScale = 1.2f;
  t->audio.setMasterVolume(0.5f);
  menu.OnMenuStatusChange();
  EXPECT_TRUE(menu.m_Paused);
  EXPECT_EQ(t->time.timeScale, 0.0f);
  EXPECT_EQ(t->audio.masterVolume(), 0.0f);
  // A full press and release over two frames, the same input that closes the other pause menus.
  // This one stays paused until OnMenuStatusChange is called.
  t->input.keyPressed(Key::Back);
  t.step();
  t->input.keyReleased(Key::Back);
  t.step();
  EXPECT_TRUE(menu.m_Paused);
  menu.OnMenuStatusChange();
  // The scale set just before the pause comes back, not the 1 that load had set.
  EXPECT_EQ(t->time.timeScale, 1.2f);
  EXPECT_EQ(t->audio.masterVolume(), 0.5f);
}

}  // namespace
}  // namespace gloam
