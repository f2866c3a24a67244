// Subtitle triggers: when each line shows and hides, the one-shot trigger volume, the
// counted subtitle's reports, and that lines wait while time is stopped.
#include "story/subtitles/subtitle_triggers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/content/lint_report.h"
#include "host/render/render_parts.h"
#include "story/subtitles/counted_subtitle.h"
#include "support/test_host.h"

namespace gloam {
namespace {

// Drives each subtitle behaviour through its life: the test creates it, sets its fields, steps a
// frame to start it, then sends an entry or a report and looks for the translated line among the
// labels of the last repaint. Times are checked from both sides, a little before and a little
// after each change. The counted line has a fixture of its own, because it is fed by reports and
// not by a volume.
class SubtitleTriggers : public ::testing::Test {
 protected:
  // The table is loaded before any behaviour starts, because start-up already turns keys into
  // text: AltyaziTrigger holds its finished sentence after one frame.
  SubtitleTriggers() {
    t->texts.setTable("EN", {{"Subtitle13", "Someone is in the house."},
                             {"Subtitle14", "The key. Finally."},
                             {"LineA", "First line"},
                             {"LineB", "Second line"},
                             {"Counted", "That was the last one."}});
    t->texts.switchLanguage("EN");
    body = &t.entity("Body");
  }

  // An entity with a trigger volume and behaviour T; it starts in the next frame.
  template <class T>
  T& trigger(const std::string& name) {
    // No frame is stepped here, so the caller can still set fields on the returned behaviour. They
    // must be set before the next t.step(), which starts it.
    Entity& e = t.entity(name);
    auto volume = std::make_unique<CollisionShape>();
    volume->isTrigger = true;  // before attaching: the shape joins the world then
    e.attach(std::move(volume));
    T& b = e.add<T>();
    return b;
  }
  // A body enters the trigger volume (between frames).
  void enter(Behaviour& b) { b.onBodyEntered(*body); }
  // Matches the whole text of a label, so a key that was shown untranslated does not count as its
  // line.
  bool drawn(std::string_view text) {
    const auto& cmds = t->gui.lastRepaint();
    return std::any_of(cmds.begin(), cmds.end(),
                       [&](const GuiCommand& c) { return c.kind == GuiCommand::Kind::Label && c.text == text; });
  }

  testing::TestHost t;
  Entity* body = nullptr;
};

TEST_F(SubtitleTriggers, FixedLinesShowFiveSecondsFromTheFirstDrawnPass) {
  struct Case {
    Behaviour* trigger;
    const char* text;
  };
  auto& a = trigger<AltyaziTrigger>("A");
  a.TriggerNote = "authored text is replaced";
  auto& k = trigger<AnahtarBulunmaAltyaziTetik>("K");
  t.step();
  EXPECT_EQ(a.TriggerNote, "Someone is in the house.");
  for (Case c : {Case{&a, "Someone is in the house."}, Case{&k, "The key. Finally."}}) {
    EXPECT_FALSE(drawn(c.text));
    enter(*c.trigger);
    // The volume is gone as soon as the handler returns, before another frame runs.
    EXPECT_EQ(c.trigger->entity().get<CollisionShape>(), nullptr) << "fires once per scene load";
    t.step();
    EXPECT_TRUE(drawn(c.text));
    // 4.8 s is inside the five seconds and 5.2 s is past them. The second trigger is entered only
    // after the first line has ended, so the two never compete for the subtitle slot.
    t.run(4.8);
    EXPECT_TRUE(drawn(c.text));
    t.run(0.4);
    EXPECT_FALSE(drawn(c.text));
    t.run(6);  // the later sequences only clear the flag again
    EXPECT_FALSE(drawn(c.text));
  }
}

TEST_F(SubtitleTriggers, LineStaysWhileTimeIsStopped) {
  auto& a = trigger<AltyaziTrigger>("A");
  t.step();
  enter(a);
  t.run(1);
  t->time.timeScale = 0;
  // Only scaled time counts: 1 s before the stop and 3.8 s after it make 4.8 s, and the last 0.4 s
  // brings 5.2 s. The 20 s in between add nothing.
  t.run(20);
  EXPECT_TRUE(drawn("Someone is in the house."));
  t->time.timeScale = 1;
  t.run(3.8);
  EXPECT_TRUE(drawn("Someone is in the house."));
  t.run(0.4);
  EXPECT_FALSE(drawn("Someone is in the house."));
}

TEST_F(SubtitleTriggers, GeneralLineShowsThreeSecondsOrReportsToTheCountedLine) {
  auto& counted = t.entity("Counted").add<AdetliAltyaziTetik>();
  counted.AltyaziMesajiString = "Counted";
  // Two reports are required and only one is sent, so the counted line stays hidden and cannot
  // take the slot from the lines below.
  counted.GerekliTriggerAdet = 2;
  auto& own = trigger<GenelAltyaziTetik>("Own");
  own.AltyaziMesajiString = "LineA";
  auto& reporting = trigger<GenelAltyaziTetik>("Reporting");
  reporting.AltyaziMesajiString = "LineB";
  reporting.AdetliMi = true;
  reporting.AdetliAltyazi = &counted;
  auto& unset = trigger<GenelAltyaziTetik>("Unset");  // AdetliMi without a counted line: own line
  unset.AltyaziMesajiString = "LineB";
  unset.AdetliMi = true;
  t.step();

  enter(reporting);
  t.step();
  EXPECT_EQ(counted.TriggerAdet, 1);
  // Neither the raw key nor its translation may appear: a reporting trigger passes its entry on
  // and shows nothing itself.
  EXPECT_FALSE(drawn("LineB"));
  EXPECT_FALSE(drawn("Second line"));
  EXPECT_EQ(reporting.entity().get<CollisionShape>(), nullptr);

  enter(own);
  t.step();
  EXPECT_TRUE(drawn("First line"));
  // Two lines due at once: the later one takes the subtitle rectangle.
  enter(unset);
  t.step();
  EXPECT_TRUE(drawn("Second line"));
  EXPECT_FALSE(drawn("First line"));
  // 2.8 s and then 3.2 s enclose the three seconds. The first line began one frame earlier, so it
  // has run out as well and does not return to the slot when the second one ends.
  t.run(2.8);
  EXPECT_TRUE(drawn("Second line"));
  t.run(0.4);
  EXPECT_FALSE(drawn("First line"));
  EXPECT_FALSE(drawn("Second line"));
}

TEST_F(SubtitleTriggers, DelayedLineShowsFromTwoToSixSecondsAfterEntry) {
  auto& g = trigger<GecikmeliAltyazi>("G");
  g.TriggerNote = "LineA";
  t.step();
  enter(g);
  EXPECT_EQ(g.entity().get<CollisionShape>(), nullptr);
  // The checks fall at about 1.9, 2.1, 5.9 and 6.1 s after the entry, one on each side of both
  // changes.
  t.run(1.9);
  EXPECT_FALSE(drawn("First line"));
  t.run(0.2);
  EXPECT_TRUE(drawn("First line"));
  t.run(3.8);
  EXPECT_TRUE(drawn("First line"));
  t.run(0.2);
  EXPECT_FALSE(drawn("First line"));
}

TEST_F(SubtitleTriggers, TwoLinesFourSecondsEach) {
  auto& d = trigger<DelayliAltyaziTetik>("D");
  d.TriggerNote1 = "LineA";
  d.TriggerNote2 = "LineB";
  // A leftover value, to show that start-up resets the sequence to 0.
  d.TriggerSira = 9;
  t.step();
  EXPECT_EQ(d.TriggerNote, "First line");
  EXPECT_EQ(d.TriggerSira, 0);
  enter(d);
  t.step();
  EXPECT_TRUE(drawn("First line"));
  // The first line is still up at 3.8 s and replaced at 4.2 s. The second is up at 7.6 s and gone
  // just after 8 s, four seconds for each.
  t.run(3.8);
  EXPECT_TRUE(drawn("First line"));
  t.run(0.4);
  EXPECT_FALSE(drawn("First line"));
  EXPECT_TRUE(drawn("Second line"));
  t.run(3.4);
  EXPECT_TRUE(drawn("Second line"));
  t.run(0.4);
  EXPECT_FALSE(drawn("Second line"));
  t.run(10);
  EXPECT_FALSE(drawn("Second line"));
}

TEST_F(SubtitleTriggers, LintNamesAMissingOrSolidVolumeAndReportsTheKeysShown) {
  auto& fine = trigger<DelayliAltyaziTetik>("Fine");
  fine.TriggerNote1 = "LineA";
  fine.TriggerNote2 = "LineB";
  auto& bare = t.entity("Bare").add<GecikmeliAltyazi>();
  bare.TriggerNote = "LineA";
  Entity& solid = t.entity("Solid");
  solid.add<CollisionShape>();  // first shape solid: an entry would remove it, not the volume
  auto volume = std::make_unique<CollisionShape>();
  volume->isTrigger = true;
  solid.attach(std::move(volume));
  auto& general = solid.add<GenelAltyaziTetik>();  // no key authored

  LintReport report;
  // Lint runs before any frame, so it sees the authored keys and not the texts that start-up puts
  // in their place. The list type is spelled out because the three pointers have different types.
  for (Behaviour* b : std::initializer_list<Behaviour*>{&fine, &bare, &general}) b->lint(report);
  std::vector<std::string> problems;
  for (const auto& p : report.problems) problems.push_back(p.where + ": " + p.message);
  // One problem comes from Bare, which has no volume, and two from Solid: its first shape is solid
  // and its key is empty. Fine adds none.
  ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("'Bare'"), std::string::npos);
  EXPECT_NE(problems[1].find("solid"), std::string::npos);
  EXPECT_NE(problems[2].find("AltyaziMesajiString"), std::string::npos);
  std::vector<std::string> keys;
  for (const auto& k : report.keys) keys.push_back(k.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"LineA", "LineB", "LineA"}));
}

class CountedSubtitle : public SubtitleTriggers {
 protected:
  // Runs no frame, so each test can still choose GerekliTriggerAdet before the behaviour starts.
  // The outline switch is on here, which means a test that expects no highlight proves that the
  // behaviour held it back.
  CountedSubtitle() {
    Entity& e = t.entity("Counted");
    counted = &e.add<AdetliAltyaziTetik>();
    counted->AltyaziMesajiString = "Counted";
    outline = &t.entity("Box").add<OutlineHighlight>();
    counted->OutlineEffectObject = outline;
    counted->AdetliOutlineAcilacakMi = true;
  }
  bool shown() { return drawn("That was the last one."); }
  AdetliAltyaziTetik* counted = nullptr;
  OutlineHighlight* outline = nullptr;
};

TEST_F(CountedSubtitle, ZeroRequiredShowsAtOnceWithoutCountOrOutline) {
  counted->GerekliTriggerAdet = 0;
  counted->TriggerAdet = 5;  // reset before the first frame
  t.step();
  EXPECT_EQ(counted->TriggerAdet, 0);
  // With nothing to count, a report shows the line straight away, leaves the counter at 0 and does
  // not touch the outline.
  counted->AdetArttır();
  t.step();
  EXPECT_TRUE(shown());
  EXPECT_EQ(counted->TriggerAdet, 0);
  EXPECT_FALSE(outline->enabled);
}

TEST_F(CountedSubtitle, ThirdReportShowsAndTogglesOnceFourthOnlyShows) {
  counted->GerekliTriggerAdet = 3;
  t.step();
  counted->AdetArttır();
  counted->AdetArttır();
  t.step();
  EXPECT_FALSE(shown());
  EXPECT_FALSE(outline->enabled);
  counted->AdetArttır();
  t.step();
  EXPECT_TRUE(shown());
  EXPECT_TRUE(outline->enabled);
  // Closed first, so that a raised flag afterwards can only come from the fourth report. The
  // counter stops at the required 3.
  counted->AltyaziKapatVoid();
  counted->AdetArttır();
  EXPECT_TRUE(counted->AltyaziAcik);
  EXPECT_EQ(counted->TriggerAdet, 3);
  EXPECT_TRUE(outline->enabled) << "no second toggle";
}

TEST_F(CountedSubtitle, ShownOnceForFiveSecondsThenDisabled) {
  counted->GerekliTriggerAdet = 1;
  t.step();
  counted->AdetArttır();
  t.step();
  t.run(4.8);
  EXPECT_TRUE(shown());
  t.run(0.4);
  EXPECT_FALSE(shown());
  // The behaviour switches itself off when its time is up, which is why the later report raises
  // the flag without a label following.
  EXPECT_FALSE(counted->enabled());
  counted->AdetArttır();  // still raises the flag, but nothing draws it any more
  EXPECT_TRUE(counted->AltyaziAcik);
  t.step();
  EXPECT_FALSE(shown());
}

TEST_F(CountedSubtitle, CloseHidesAtOnceAndThePendingSequenceStillDisables) {
  counted->GerekliTriggerAdet = 2;
  t.step();
  // Closing early must not disturb the counting: the two reports that follow still reach the
  // required number.
  counted->AltyaziKapatVoid();  // before the count: nothing visible changes
  counted->AdetArttır();
  t.step();
  EXPECT_EQ(counted->TriggerAdet, 1);
  EXPECT_FALSE(shown());
  counted->AdetArttır();
  t.step();
  EXPECT_TRUE(shown());
  t.run(1);
  counted->AltyaziKapatVoid();
  t.step();
  EXPECT_FALSE(shown());
  EXPECT_EQ(counted->TriggerAdet, 2);
  EXPECT_TRUE(counted->enabled());
  // Closing hides the line but does not cancel the running sequence. 1 s and 4.2 s make 5.2 s
  // since the line appeared, so the behaviour is off by now.
  t.run(4.2);
  EXPECT_FALSE(counted->enabled());
}

TEST_F(CountedSubtitle, OutlineOnOffWithoutHighlightIsLoggedAndSkipped) {
  counted->OutlineEffectObject = nullptr;
  counted->GerekliTriggerAdet = 1;
  t.step();
  counted->AdetArttır();
  // The missing highlight costs only the toggle; the line itself is still raised.
  EXPECT_TRUE(counted->AltyaziAcik);
  EXPECT_TRUE(t->log.contains("OutlineEffectObject"));
}

}  // namespace
}  // namespace gloam
