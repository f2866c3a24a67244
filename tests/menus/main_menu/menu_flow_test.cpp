// The menus end to end on the scene files in flow_content/: a fresh store starts on the
// first-run panel, a language is chosen, a new game starts the first chapter, its pause menu
// changes quality and sensitivity, and back in the main menu the first chapter button is
// unlocked and the choices are kept.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/progress.h"
#include "host/content/content_setup.h"
#include "host/controls/touch_controls.h"
#include "host/ui/ui.h"
#include "menus/main_menu/setting_prefs.h"
#include "menus/pause/in_game_settings.h"
#include "support/test_host.h"

namespace gloam {
namespace {

using testing::TestHost;

const std::string kFlowContent = std::string(GLOAM_TEST_DATA_DIR) + "/../menus/main_menu/flow_content";

class MenuFlowTest : public ::testing::Test {
 protected:
  MenuFlowTest() { prepareContent(*t); }

  Entity& named(const std::string& name) {
    Entity* e = t.scene().find(name, true);
    if (!e) ADD_FAILURE() << "no entity " << name;
    return e ? *e : t.entity("missing " + name);
  }
  // Presses a UI button as a player would: it must show and take taps.
  void press(const std::string& name) { EXPECT_TRUE(ui::press(*t, named(name))) << name << " did not take the press"; }
  void loadAndSettle(int index) {
    t->scenes.load(index);
    t.step();
    ASSERT_EQ(t->scenes.currentIndex(), index);
    t.run(0.5);  // panels finish opening
  }
  // Runs frames until scene `index` is loaded. The scene is built on a worker thread, so
  // frames also give it real time; the bound is generous and only stops a broken load.
  bool runUntilScene(int index) {
    for (int i = 0; i < 20000 && t->scenes.currentIndex() != index; ++i) {
      t.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return t->scenes.currentIndex() == index;
  }
  std::string log() const {
    std::string out;
    for (const auto& line : t.host->log.recent()) out += line.text + "\n";
    return out;
  }
  const std::string& text(const std::string& name) { return named(name).get<UiText>()->text; }

  TestHost t{1280, 720, kFlowContent};
};

TEST_F(MenuFlowTest, FirstRunNewGamePauseSettingsAndBack) {
  loadAndSettle(progress::MenuSceneIndex);
  // First run: the panel instead of the menu, low quality applied.
  EXPECT_TRUE(named("FirstOpenPanel").activeInHierarchy());
  EXPECT_FALSE(named("MainCanvas").activeInHierarchy());
  EXPECT_EQ(t->quality.level, 0);
  press("FirstLanguageDE");
  EXPECT_EQ(t->texts.currentLanguage(), "DE");
  EXPECT_EQ(text("OkText"), "Gut");
  press("FirstOpenOkButton");
  t.run(0.5);
  EXPECT_FALSE(named("FirstOpenPanel").activeInHierarchy());
  EXPECT_EQ(text("NewGameButtonText"), "Neues Spiel");
  EXPECT_EQ(text("TotalHeartText"), "1x");

  // A fresh store starts the first chapter at once, through the loading panel.
  press("NewGameButton");
  ASSERT_TRUE(runUntilScene(progress::FirstChapterSceneIndex)) << log();
  t.run(0.2);
  auto* pause = named("PauseMenu").get<InGameSettings>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(named("TouchPad").get<LookPad>()->speedX, 35.0f);

  press("SettingsButton");
  EXPECT_TRUE(pause->m_Paused);
  EXPECT_EQ(t->time.timeScale, 0.0f);
  EXPECT_EQ(text("ResumeButtonText"), "Weiter");
  press("HighQualityButton");
  named("SensivitySlider").get<UiSlider>()->setValue(48);
  EXPECT_EQ(text("SensivityValue"), "48");
  press("ToMainMenuBtn");
  EXPECT_FALSE(named("RestartBtn").get<UiButton>()->interactable);
  press("QuitYesButton");
  t.step();
  ASSERT_EQ(t->scenes.currentIndex(), progress::MenuSceneIndex);
  t.run(0.5);

  // Back in the menu: no first-run panel, the first chapter unlocked, the choices kept.
  EXPECT_EQ(t->time.timeScale, 1.0f);
  EXPECT_FALSE(named("FirstOpenPanel").activeInHierarchy());
  EXPECT_TRUE(named("MainCanvas").activeInHierarchy());
  EXPECT_TRUE(named("ChapterButton1").get<UiButton>()->interactable);
  EXPECT_FALSE(named("ChapterLock1").activeSelf());
  EXPECT_FALSE(named("ChapterButton2").get<UiButton>()->interactable);
  EXPECT_EQ(t->quality.level, 4);
  EXPECT_TRUE(named("OptionsHighHighlight").activeSelf());
  EXPECT_EQ(t->store->getFloat(keys::ControlSensivity), 48.0f);
  EXPECT_EQ(t->store->getInt(keys::ControlIndex, -1), 0);
  EXPECT_EQ(t->texts.currentLanguage(), "DE");
  EXPECT_EQ(text("ChapterButton1Text"), "Kapitel 1");
}

TEST_F(MenuFlowTest, ChapterSelectPanelsAndTheBackKey) {
  t->store->setInt(keys::FirstOpen, 1);
  t->store->setFloat(keys::ControlSensivity, 35);
  t->store->setInt(keys::CurrentLevel, 2);
  loadAndSettle(progress::MenuSceneIndex);
  press("SelectLevelButton");
  EXPECT_FALSE(ui::press(*t, named("StoryModeButton"))) << "still opening";
  t.run(0.5);
  press("StoryModeButton");
  t.run(0.5);
  EXPECT_TRUE(named("ChapterButton2").get<UiButton>()->interactable);
  EXPECT_FALSE(ui::press(*t, named("ChapterButton3"))) << "locked";
  t->input.keyPressed(Key::Back);
  t.step();
  t->input.keyReleased(Key::Back);
  t.run(0.5);
  press("NightmareModeButton");  // back on the mode panel
}

}  // namespace
}  // namespace gloam
