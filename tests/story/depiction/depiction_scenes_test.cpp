// The depiction scene (progress set to 10, the panel after 67 s of scaled time, its two
// buttons) and the computer scene (cameras, hidden controls, arms, screens, the line).
#include "story/depiction/depiction_scenes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/progress.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "host/ui/ui.h"
#include "story/narration/timed_narration.h"
#include "support/empty_content.h"
#include "support/test_host.h"

namespace gloam {
namespace {

// Runs two story scenes on host time and checks what their scripts show, hide or load. Both
// fixtures build their objects under an inactive root and activate it once the references are set,
// so the scripts wake with their wiring complete. After that, frames move the scripts' clocks,
// while button presses and volume entries are direct method calls. Results are read from active
// flags, cameras, stored progress, the loaded scene and the GUI's last repaint.
class Depiction : public ::testing::Test {
 protected:
  Depiction() : t(1280, 720, testing::emptySceneContent()) {
    t->texts.setTable("EN", {{"Devamet_Note", "Continue"}, {"ReplayButton_Header", "Watch Again"}});
    t->texts.switchLanguage("EN");
    // Both indices use the same empty scene file, so after a real load the index tells where the
    // game went, and objects made by the test are gone.
    t->scenes.setBuildList({{12, "11-CennetTasviri", "scenes/empty.json"}, {13, "13-Next", "scenes/empty.json"}});
    // Puts a scene with index 12 in place without loading its file; the tests fill it by hand.
    t->scenes.adopt(std::make_unique<Scene>(*t, "11-CennetTasviri", 12));
    Entity& root = t.entity("Root");
    root.setActive(false);
    canvas = &t.entity("EndCanvas", &root);
    canvas->setActive(false);
    continueText = &t.entity("BackToMainMenuButtonText", canvas).add<UiText>();
    replayText = &t.entity("ReplayButtonText", canvas).add<UiText>();
    video = &t.entity("Video", &root);
    tasvir = &t.entity("Tasvir", &root).add<TasvirScript>();
    tasvir->Canvas = canvas;
    tasvir->Video = video;
    root.setActive(true);
  }

  testing::TestHost t;
  Entity* canvas = nullptr;
  Entity* video = nullptr;
  UiText* continueText = nullptr;
  UiText* replayText = nullptr;
  TasvirScript* tasvir = nullptr;
};

TEST_F(Depiction, EnteringSetsStoryProgressToTenEvenWhenHigher) {
  // Starts above ten to show that the value is set outright and can go down, not merely raised to
  // a minimum.
  t->store->setInt(keys::CurrentLevel, 14);
  t.step();
  EXPECT_EQ(t->store->getInt(keys::CurrentLevel), 10);
  EXPECT_EQ(tasvir->BackMenu, "Continue");
  EXPECT_EQ(tasvir->Replay, "Watch Again");
}

TEST_F(Depiction, PanelReplacesTheVideoAfter67ScaledSeconds) {
  t.run(30);
  // The 60 s that follow pass with time stopped and must not count towards the panel.
  t->time.timeScale = 0;
  t.run(60);
  EXPECT_FALSE(canvas->activeSelf());
  t->time.timeScale = 1;
  // Scaled time is now 30 + 36.8 = 66.8 s, just short of 67; the 0.3 s below bring it to 67.1.
  t.run(36.8);
  EXPECT_FALSE(canvas->activeSelf());
  EXPECT_TRUE(video->activeSelf());
  t.run(0.3);
  EXPECT_TRUE(canvas->activeSelf());
  EXPECT_FALSE(video->activeSelf());
  EXPECT_EQ(continueText->text, "Continue");
  EXPECT_EQ(replayText->text, "Watch Again");
}

TEST_F(Depiction, ButtonsReplayOrContinueToSceneThirteen) {
  t.step();
  // Despite its name, this goes on to the next scene in the build list, index 13. The change is
  // checked after a further frame.
  tasvir->OpenMainMenu();
  t.step();
  EXPECT_EQ(t.scene().buildIndex(), 13);
  // The fixture's objects belonged to the scene that was left, so the replay half needs a new
  // scene and a new script. This script gets no Canvas or Video, so ReplayScene() has to work
  // without them.
  t->scenes.adopt(std::make_unique<Scene>(*t, "11-CennetTasviri", 12));
  auto& again = t.entity("Tasvir").add<TasvirScript>();
  t.step();
  again.ReplayScene();
  t.step();
  EXPECT_EQ(t.scene().buildIndex(), 12);
  EXPECT_EQ(t.scene().find("Tasvir"), nullptr) << "a fresh load of the scene";
}

// The fixture stages the desk: two cameras, two pairs of arms, two screens, the controls and the
// narration that draws the computer's line. It ends with one frame, so each test begins after the
// scripts' start-up.
class ComputerScene : public ::testing::Test {
 protected:
  ComputerScene() {
    t->texts.setTable("EN", {{"Subtitle10", "Photos of us"}});
    t->texts.switchLanguage("EN");
    Entity& root = t.entity("Root");
    root.setActive(false);
    zemin = &t.entity("Player", &root).add<AltyazilarZemin>();
    // Neither this entity nor Look is handed to the desk script, yet the script scales both, so
    // their names matter.
    move = &t.entity("Move", &root);
    look = &t.entity("Look", &root);
    cam1 = &t.entity("PlayerCamera", &root).add<Camera>();
    cam2 = &t.entity("CloseUp", &root).add<Camera>();
    cam2->enabled = false;
    Entity& desk = t.entity("Computer", &root);
    auto volume = std::make_unique<CollisionShape>();
    volume->isTrigger = true;
    // The desk has its own trigger volume so that a test can check that the script removes it at
    // the end.
    desk.attach(std::move(volume));
    pc = &desk.add<BilgisayarTetikler>();
    pc->camera1 = cam1;
    pc->camera2 = cam2;
    pc->Kol = &t.entity("Arms", &root);
    pc->Kol2 = &t.entity("ComputerArms", &root);
    pc->Compt1 = &t.entity("Screen1", &root);
    pc->Compt2 = &t.entity("Screen2", &root);
    pc->Compt1->setActive(false);
    pc->Compt2->setActive(false);
    // The close-up lasts 10 s. The first screen is timed inside it and the second after it, to
    // cover both cases.
    pc->TotalAnimTime = 10;
    pc->AnimTime1 = 3;
    pc->AnimTime2 = 12;  // after the scene has ended
    pc->AltyaziZemin = zemin;
    root.setActive(true);
    t.step();
  }
  // Searches the latest repaint for a label with exactly the text of Subtitle10, so it tells what
  // is on screen now, not what was shown earlier.
  bool lineDrawn() const {
    for (const auto& c : t.host->gui.lastRepaint())
      if (c.kind == GuiCommand::Kind::Label && c.text == "Photos of us") return true;
    return false;
  }

  testing::TestHost t;
  AltyazilarZemin* zemin = nullptr;
  Entity *move = nullptr, *look = nullptr;
  Camera *cam1 = nullptr, *cam2 = nullptr;
  BilgisayarTetikler* pc = nullptr;
};

TEST_F(ComputerScene, CloseUpThenEverythingBack) {
  // The fixture leaves these arms active; the script has hidden them during the start-up frame.
  EXPECT_FALSE(pc->Kol2->activeSelf());
  // Calls the entry handler directly, so no physics body has to move into the volume.
  pc->onBodyEntered(t.entity("Body"));
  t.step();
  EXPECT_TRUE(pc->Enter);
  EXPECT_FALSE(cam1->enabled);
  EXPECT_TRUE(cam2->enabled);
  EXPECT_EQ(move->localScale, Vec3(0, 0, 0));
  EXPECT_TRUE(move->activeSelf()) << "hidden by scale, not deactivated";
  EXPECT_EQ(look->localScale, Vec3(0, 0, 0));
  EXPECT_FALSE(pc->Kol->activeSelf());
  EXPECT_TRUE(pc->Kol2->activeSelf());

  t.run(3.1);
  EXPECT_TRUE(pc->Compt1->activeSelf());
  t.run(7);  // 10.1 s: the scene is over
  EXPECT_TRUE(cam1->enabled);
  EXPECT_FALSE(cam2->enabled);
  EXPECT_EQ(move->localScale, Vec3(1, 1, 1));
  EXPECT_EQ(look->localScale, Vec3(1, 1, 1));
  EXPECT_TRUE(pc->Kol->activeSelf());
  EXPECT_FALSE(pc->Kol2->activeSelf());
  EXPECT_EQ(pc->entity().get<CollisionShape>(), nullptr) << "no new entry can happen";
  EXPECT_FALSE(pc->Compt2->activeSelf());
  // About 12.1 s after the entry: the timer must run on past the end of the close-up for this
  // screen to appear.
  t.run(2);
  EXPECT_TRUE(pc->Compt2->activeSelf()) << "a screen timed after the end still comes on";
  EXPECT_TRUE(pc->Compt1->activeSelf());
}

TEST_F(ComputerScene, ComputerLineEighteenSecondsAfterEntryForFive) {
  pc->onBodyEntered(t.entity("Body"));
  // The line is due from 18 s to 23 s after the entry. The checks fall just inside and outside
  // both ends: 17.9, 18.1, 22.9 and 23.2 s.
  t.run(17.9);
  EXPECT_FALSE(lineDrawn());
  t.run(0.2);
  EXPECT_TRUE(lineDrawn());
  t.run(4.8);
  EXPECT_TRUE(lineDrawn());
  t.run(0.3);
  EXPECT_FALSE(lineDrawn());
}

TEST_F(ComputerScene, SecondEntryBeforeTheEndAsksForAnotherLineAndKeepsTheTimer) {
  pc->onBodyEntered(t.entity("Body"));
  t.run(4);
  // This entry comes at 4 s, so its own line would run from 22 s to 27 s and overlap the first,
  // which runs from 18 s to 23 s.
  pc->onBodyEntered(t.entity("Body again"));
  EXPECT_GT(pc->Timer, 3.9f) << "the timer is not reset";
  t.run(6.1);  // 10.1 s after the first entry: over, on the first entry's clock
  EXPECT_TRUE(cam1->enabled);
  t.run(8);  // 18.1 s after the first entry
  EXPECT_TRUE(lineDrawn());
  t.run(4.4);  // 22.5 s: the second entry's line is due too
  EXPECT_TRUE(lineDrawn());
  t.run(0.7);  // 23.2 s: both lines share one flag, so the first one's end hides both
  EXPECT_FALSE(lineDrawn());
  EXPECT_FALSE(zemin->BilgisayarTrigger);
}

}  // namespace
}  // namespace gloam
