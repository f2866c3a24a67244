// Lines that something else releases: the basement's three trigger lines and the opening
// shot's windows with its hand-over to the player and the chapter start message.
#include "host/render/render_parts.h"
#include "host/ui/ui.h"
#include "narration_fixture.h"
#include "story/narration/basement_narration.h"
#include "story/narration/opening_shot.h"
#include "story/notes/message_panels.h"

namespace gloam {
namespace {

using Basement = testing::NarrationTest;

// Releases narration lines by direct calls, by trigger volumes and by the opening shot's own
// clock, and checks in the last repaint when each label comes and goes. Basement tests put in an
// empty scene with index 2 and add the narration script, usually with one frame to start it before
// a line is asked for. Opening shot tests wire the controls, camera and start message under an
// inactive root, then let time run through the shot's four bounds. At the end of each route the
// object that released the lines should be gone.
TEST_F(Basement, EachIndexShowsItsLineForItsTime) {
  struct Case {
    int index;
    const char* text;
    double from, to;
  };
  for (Case c : {Case{0, "S15", 4.5, 8.5}, Case{1, "S16", 0, 3}, Case{2, "S17", 0, 4}}) {
    // A new scene for each case removes the previous narration, so no earlier line can still be
    // showing.
    sceneIndex(2);
    auto& b = t.entity("Player").add<AltyazilarBodrum>();
    t.step();
    b.AltyazilariSec(c.index);
    // Only a delayed line has a moment before it to check; a line due at 0 must be there after a
    // single frame.
    if (c.from > 0) {
      t.run(c.from - 0.1);
      EXPECT_FALSE(drawn(c.text)) << c.index;
      t.run(0.2);
    } else {
      t.step();
    }
    EXPECT_TRUE(drawn(c.text)) << c.index;
    // For the first case the checks fall at 4.6 s, then 4.6 + 3.8 = 8.4 s, then 8.6 s, on either
    // side of the end at 8.5 s.
    t.run(c.to - c.from - 0.2);
    EXPECT_TRUE(drawn(c.text)) << c.index;
    t.run(0.2);
    EXPECT_FALSE(drawn(c.text)) << c.index;
  }
}

TEST_F(Basement, OtherIndicesAreIgnored) {
  sceneIndex(2);
  auto& b = t.entity("Player").add<AltyazilarBodrum>();
  t.step();
  // Covers a negative index, the first one past the last line, and one far beyond.
  for (int bad : {-1, 3, 99}) b.AltyazilariSec(bad);
  t.run(10);
  EXPECT_EQ(labels(), 0);
  // The text field is empty too, so a bad index does not even choose a line.
  EXPECT_EQ(b.GosterilecekAltYazi, "");
}

TEST_F(Basement, TriggerFindsThePlayersNarrationAndRemovesItself) {
  sceneIndex(2);
  t.entity("Player").add<AltyazilarBodrum>();
  auto& trigger = t.entity("Volume").add<AltyazilarBodrumTetikleri>();
  trigger.AltyaziIndex = 2;
  t.step();
  // Nobody set this reference; the trigger found the narration itself during the first frame.
  ASSERT_NE(trigger.AltyazilarBodrum_, nullptr);
  trigger.onBodyEntered(t.entity("Body"));
  t.step();
  EXPECT_TRUE(drawn("S17"));
  // With the volume gone, a second entry cannot release the line again.
  EXPECT_EQ(t.scene().find("Volume"), nullptr);
}

TEST_F(Basement, EntryBeforeTheFirstFrameStillFindsTheNarration) {
  sceneIndex(2);
  t.entity("Player").add<AltyazilarBodrum>();
  auto& trigger = t.entity("Volume").add<AltyazilarBodrumTetikleri>();
  trigger.AltyaziIndex = 1;
  // No frame has run, so a lookup made only at start-up would come too late; the entry itself has
  // to find the narration.
  trigger.onBodyEntered(t.entity("Body"));  // as in the scene's first physics step
  t.step();
  EXPECT_TRUE(drawn("S16"));
  EXPECT_EQ(t.scene().find("Volume"), nullptr);
}

TEST_F(Basement, TriggerWithoutPlayerWarnsAndStays) {
  sceneIndex(2);
  auto& trigger = t.entity("Volume").add<AltyazilarBodrumTetikleri>();
  t.step();
  trigger.onBodyEntered(t.entity("Body"));
  t.step();
  EXPECT_TRUE(t->log.contains("no basement narration"));
  // The volume stays, because it has released nothing.
  EXPECT_NE(t.scene().find("Volume"), nullptr);
}

// Sets up the shot with everything it hands over to: the controls, the main camera and the start
// message. The camera starts inactive and the message's canvas disabled, so a test can see the
// hand-over switch them on.
class OpeningShot : public testing::NarrationTest {
 protected:
  OpeningShot() {
    // Replaces the shared fixture's English table with just the three lines of this shot.
    t->texts.setTable("EN", {{"Subtitle1", "S1"}, {"Subtitle2", "S2"}, {"Subtitle3", "S3"}});
    t->texts.switchLanguage("EN");
    sceneIndex(1);
    Entity& root = t.entity("Root");
    root.setActive(false);
    controls = &t.entity("Controls", &root);
    camera = &t.entity("MainCamera", &root);
    camera->setActive(false);
    Entity& panelEntity = t.entity("StartMessage", &root);
    // Only the canvas is off; the entity stays active, so the panel's script can still run and
    // open it.
    panelEntity.add<Canvas>().enabled = false;
    panel = &panelEntity.add<BolumMesajıKontrol>();
    panel->GecikmeVar = true;
    shot = &t.entity("Shot", &root).add<AnimCamController>();
    // Four bounds make three windows: S1 from 1 to 2, S2 from 2 to 3, S3 from 3 to 4. The
    // hand-over follows the last one.
    shot->AltyaziCikisTime = {1, 2, 3, 4};
    shot->Controls = controls;
    shot->MainCamera = camera;
    shot->BolumMesaji = panel;
    root.setActive(true);
  }
  Entity* controls = nullptr;
  Entity* camera = nullptr;
  BolumMesajıKontrol* panel = nullptr;
  AnimCamController* shot = nullptr;
};

TEST_F(OpeningShot, ThreeWindowsThenHandOver) {
  t.step();
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_EQ(labels(), 0);
  runTo(1.5);
  EXPECT_TRUE(drawn("S1"));
  runTo(2.5);
  EXPECT_TRUE(drawn("S2"));
  runTo(3.5);
  EXPECT_TRUE(drawn("S3"));
  EXPECT_FALSE(camera->activeSelf());
  runTo(4.1);
  EXPECT_EQ(labels(), 0);
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_TRUE(camera->activeSelf());
  EXPECT_EQ(t.scene().find("Shot"), nullptr);
  EXPECT_TRUE(panel->Acik);
  // The start message stops time when it opens, so scaled time stands still from here on.
  EXPECT_EQ(t->time.timeScale, 0);
  EXPECT_TRUE(panel->entity().get<Canvas>()->enabled);
}

TEST_F(OpeningShot, BoundsAreInclusiveInOrder) {
  // That clock value, 1/60, ends the first window and begins the second. S1 must win, so the
  // windows are tested in order.
  shot->AltyaziCikisTime = {0, 1.0f / 60, 1, 2};  // the first frame's clock is exactly C1
  t.step();
  EXPECT_TRUE(shot->AltyaziGoster);
  EXPECT_EQ(shot->GosterilecekAltYazi, "S1");
}

TEST_F(OpeningShot, LongFirstFrameSkipsTheLinesButStillHandsOver) {
  shot->AltyaziCikisTime = {0.01f, 0.02f, 0.3f, 0.4f};
  // The clock lands on 0.25, inside the second window (0.02 to 0.3), without any frame in the
  // first. S2 is chosen, but the show flag stays off.
  t.step(1, 0.25f);  // the clock jumps past C1
  EXPECT_FALSE(shot->AltyaziGoster);
  EXPECT_EQ(shot->GosterilecekAltYazi, "S2");
  // The clock reaches 0.55, past the last bound of 0.4, so the hand-over does not depend on any
  // line having been shown.
  t.step(1, 0.3f);
  EXPECT_EQ(labels(), 0);
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_TRUE(panel->Acik);
}

TEST_F(OpeningShot, StartMessageStaysShutWhenTimeIsNotAtOne) {
  t.step();
  // The message opens only at a time scale of exactly one; the rest of the hand-over must happen
  // anyway.
  t->time.timeScale = 1.1f;  // a slowed or sped-up opening
  t.run(5);
  EXPECT_EQ(t.scene().find("Shot"), nullptr);
  EXPECT_FALSE(panel->Acik);
  EXPECT_TRUE(controls->activeSelf());
}

}  // namespace
}  // namespace gloam
