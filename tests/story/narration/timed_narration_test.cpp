// Timed list narration: lines in order, "not before" start times, one line at a time, the
// clock standing still while time is stopped, and the depiction scene's English fallback.
#include "story/narration/timed_narration.h"

#include "host/content/lint_report.h"
#include "narration_fixture.h"

namespace gloam {
namespace {

using Narration = testing::NarrationTest;

// A line starts at its own time or when the line before it ends, whichever is later. The first two
// both start at 1 s, so S2 runs from 1 to 4 s and S3, held back, from 4 to 7.5 s. The last runs
// from 55 to 58.5 s, done before the final check at 60.
TEST_F(Narration, SceneTwoLinesFollowEachOtherAndWaitForTheirStart) {
  sceneIndex(2);
  auto& n = t.entity("Player").add<Altyazilar>();
  // runTo does not count this step, so the narration runs one step ahead of the times below; the
  // checks keep about 0.1 s or more away from each change.
  t.step();
  ASSERT_EQ(n.AltyaziList.size(), 6u);
  EXPECT_EQ(n.LoadedLevel, 2);
  EXPECT_EQ(n.AltyaziZamanlama, (std::vector<float>{1, 1, 26, 31, 42, 55}));
  EXPECT_EQ(n.AltyaziGosterimSure, (std::vector<float>{3, 3.5f, 4, 4.75f, 3.5f, 3.5f}));

  runTo(0.9);
  EXPECT_EQ(labels(), 0);
  runTo(1.1);
  // label returns null for a text that was not drawn, so this has to stop the test before the
  // rectangle is read.
  ASSERT_TRUE(drawn("S2"));
  const Rect wide = label("S2")->rect;  // 1280 × 720: (640 − 426, 600 − 180, 1280 / 1.5, 360)
  EXPECT_FLOAT_EQ(wide.x, 214);
  EXPECT_FLOAT_EQ(wide.y, 420);
  EXPECT_NEAR(wide.width, 853.33f, 0.01f);
  EXPECT_FLOAT_EQ(wide.height, 360);
  runTo(3.9);
  EXPECT_TRUE(drawn("S2"));
  runTo(4.1);  // the same start time: the next line follows the first at once
  EXPECT_FALSE(drawn("S2"));
  EXPECT_TRUE(drawn("S3"));
  runTo(7.4);  // shown from the frame after 4 s, for 3.5 s
  EXPECT_TRUE(drawn("S3"));
  runTo(7.7);
  EXPECT_EQ(labels(), 0);
  // Two lines are finished, so Sira rests on index 2, S4, which waits for 26 s. After the last
  // line it equals the list's size, 6.
  EXPECT_EQ(n.Sira, 2);
  runTo(25.9);
  EXPECT_EQ(labels(), 0);
  runTo(26.1);
  EXPECT_TRUE(drawn("S4"));
  runTo(60);
  EXPECT_EQ(n.Sira, 6);
  EXPECT_EQ(labels(), 0);
}

TEST_F(Narration, ClockStandsStillWhileTimeIsStopped) {
  sceneIndex(11);
  auto& n = t.entity("Player").add<Altyazilar>();
  t->time.timeScale = 0;  // the chapter start message holds time
  // run rather than runTo, which would count these stopped seconds as elapsed scene time.
  t.run(10);
  EXPECT_FLOAT_EQ(n.Time_, 0);
  EXPECT_FALSE(drawn("S24"));
  t->time.timeScale = 1;
  t.run(1.4);
  EXPECT_FALSE(drawn("S24"));
  t.run(0.2);
  EXPECT_TRUE(drawn("S24"));
}

TEST_F(Narration, DepictionLinesShowInEnglishUnlessTurkish) {
  struct Case {
    const char* language;
    const char* first;
  };
  // The DE table has no TasvirSub keys, so its first line can only come from another table. Each
  // pass adopts a new scene, so the narration builds its list afresh in that language.
  for (Case c : {Case{"DE", "Depiction 1"}, Case{"TR", "Tasvir 1"}, Case{"EN", "Depiction 1"}}) {
    t->texts.switchLanguage(c.language);
    sceneIndex(12);
    auto& n = t.entity("Video").add<Altyazilar>();
    t.step();
    ASSERT_EQ(n.AltyaziList.size(), 11u);
    EXPECT_EQ(n.AltyaziList[0], c.first) << c.language;
    EXPECT_EQ(t->texts.currentLanguage(), c.language) << "the catalogue is switched back";
  }
}

TEST_F(Narration, OtherRowsLookUpInTheCurrentLanguage) {
  t->texts.switchLanguage("DE");
  sceneIndex(1);
  auto& n = t.entity("Player").add<Altyazilar>();
  t.step();
  EXPECT_EQ(n.AltyaziList, (std::vector<std::string>{"DE S1"}));
}

TEST_F(Narration, ForestTableUsesTheStandardRectangleAndEqualStartsQueue) {
  sceneIndex(7);
  auto& n = t.entity("Player").add<AltyazilarOrman>();
  t.step();
  EXPECT_EQ(n.AltyaziZamanlama, (std::vector<float>{5, 22.5f, 50, 50}));
  // S20 and S21 both start at 50 s; S21 is checked only at 53.1 s, once S20 has had its turn.
  runTo(50.1);
  ASSERT_TRUE(drawn("S20"));
  EXPECT_FLOAT_EQ(label("S20")->rect.x, 320);  // standard: 640 − 320
  EXPECT_FLOAT_EQ(label("S20")->rect.width, 640);
  runTo(53.1);
  EXPECT_TRUE(drawn("S21"));
  runTo(56.2);
  EXPECT_EQ(labels(), 0);
}

TEST_F(Narration, SceneWithoutRowShowsNothing) {
  // Scene 12 has lines for Altyazilar but none for this type, so a row belongs to the type as well
  // as to the index.
  for (int index : {0, 4, 12}) {
    sceneIndex(index);
    auto& n = t.entity("Player").add<AltyazilarOrman>();
    // Long enough to pass the forest table's last start, 50 s.
    t.run(70);
    EXPECT_TRUE(n.AltyaziList.empty()) << index;
    EXPECT_EQ(labels(), 0) << index;
    LintReport report;
    n.lint(report);
    EXPECT_EQ(report.problems.size(), 1u) << "a warning that the scene has no lines";
  }
}

// Both ground-floor lines can be due at once; the subtitle rectangle shows the later one, and
// the earlier comes back while it is still due.
TEST_F(Narration, GroundFloorLinesDueAtOnceTakeTurns) {
  sceneIndex(5);
  auto& z = t.entity("Player").add<AltyazilarZemin>();
  t.step();
  EXPECT_EQ(z.AltyaziList, (std::vector<std::string>{"S8"}));
  EXPECT_EQ(z.AltyaziTetikliList, (std::vector<std::string>{"S9", "S10"}));
  z.BilgisayarNotuAc();
  runTo(1.1);
  z.IlkNotuAc();
  // drawn reads the last repaint, so S8 still counts as drawn until the next step repaints with
  // S9.
  EXPECT_TRUE(drawn("S8"));
  t.step();
  EXPECT_TRUE(drawn("S9"));
  EXPECT_FALSE(drawn("S8"));
  runTo(4.2);
  EXPECT_FALSE(drawn("S8"));
  EXPECT_TRUE(drawn("S9"));
  runTo(6.2);
  EXPECT_FALSE(drawn("S9"));
  runTo(17.9);
  EXPECT_FALSE(drawn("S10"));
  runTo(18.2);
  EXPECT_TRUE(drawn("S10"));
  runTo(23.1);
  EXPECT_FALSE(drawn("S10"));
}

TEST_F(Narration, FirstNoteTriggerReleasesTheLineAndGoes) {
  sceneIndex(5);
  auto& z = t.entity("Player").add<AltyazilarZemin>();
  Entity& volume = t.entity("FirstNote");
  auto& trigger = volume.add<AltyazilarZeminTetik1>();
  trigger.Altyazi = &z;
  t.step();
  trigger.onBodyEntered(t.entity("Body"));
  // This step removes the trigger's entity, so trigger and volume must not be used after it.
  t.step();
  EXPECT_EQ(t.scene().find("FirstNote"), nullptr);
  EXPECT_TRUE(drawn("S9"));
  // S9 stays up for about 5 s: still there after 4.8, gone after 5.1.
  t.run(4.8);
  EXPECT_TRUE(drawn("S9")) << "the hide sequence runs on the narration";
  t.run(0.3);
  EXPECT_FALSE(drawn("S9"));
}

}  // namespace
}  // namespace gloam
