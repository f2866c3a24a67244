// The family death struggles and their starters: the wife's struggle 6.14 s after its opening
// view, taps counting only once its one-second lead is over, the daughter's struggle after the
// dragging (half a second before its clip ends), the escape and death scenes, and the
// depiction scene loaded after either outcome with the waits of each struggle.
#include "threats/family/family_struggle.h"

#include "host/physics/physics.h"
#include "threats/family/family_fixture.h"
#include "threats/family/struggle_starters.h"

namespace gloam::testing {
namespace {

// Plays the struggles from their starters to the scene switch that ends them. The template
// struggle() builds what both kinds share, three scene items with clips of known length, and
// leaves the component off; wife() adds an ActiveScript2 that enables it, and dragging() an
// ActiveScript that does so for the daughter. Once enabled, a struggle turns Trigger on and counts
// taps in Counter, and it ends when enough taps arrive or timeLeft runs out. Die then tells the
// outcome, which picks the scene item shown and the wait before the depiction scene loads.
class FamilyStruggleTest : public FamilyTest {
 protected:
  template <class Struggle>
  Struggle& struggle() {
    auto& s = entity("Struggle").add<Struggle>();
    s.BogusmaItem = &sceneItem("Bogusma", 5, s.BogusmaAnim);
    s.OlmeItem = &sceneItem("Olme", 4, s.OlmeAnim);
    s.KurtulmaItem = &sceneItem("Kurtulma", 2, s.KurtulmaAnim);
    s.setEnabled(false);  // as in the scene: its starter enables it
    return s;
  }
  KarimizOlum& wife() {
    auto& s = struggle<KarimizOlum>();
    s.Hilde = &entity("Hilde");
    auto& starter = entity("Opening").add<ActiveScript2>();
    starter.script = &s;
    starter.Giris = &entity("Giris");
    return s;
  }
  KizimizOlum& daughter() {
    auto& s = struggle<KizimizOlum>();
    s.player = player;
    s.audio = &soundOn(entity("StruggleSound"), "struggle");
    return s;
  }
  // The length of the dragging clip decides when the struggle begins: with 3.0 s it is enabled at
  // 3.0 − 0.5 = 2.5 s.
  ActiveScript& dragging(KizimizOlum& s, float clipSeconds) {
    Entity& e = entity("Room");
    e.add<CollisionShape>().isTrigger = true;
    auto& a = e.add<ActiveScript>();
    a.script = &s;
    a.DuranKiz = &entity("DuranKiz");
    a.OdayaGiris = &entity("OdayaGiris");
    a.OdayaGiris->setActive(false);
    a.Suruklenme = &sceneItem("Suruklenme", clipSeconds, a.SuruklenmeAnim);
    a.Suruklenme->setActive(false);
    a.Player = player;
    a.Controls = controls;
    a.SesObjesi = &entity("SesObjesi");
    a.SesObjesi->setActive(false);
    return a;
  }
};

TEST_F(FamilyStruggleTest, TheWifeStruggleStartsAfterTheOpeningViewAndCountsTapsOnlyAfterItsLead) {
  auto& s = wife();
  Entity* giris = scene().find("Giris");
  step();
  run(6.0);
  EXPECT_FALSE(s.enabled());
  EXPECT_TRUE(giris->activeSelf());
  EXPECT_TRUE(s.Hilde->activeSelf());
  run(0.2);  // 6.14 s: enabled, and started in the next frame
  EXPECT_TRUE(s.enabled());
  EXPECT_FALSE(giris->activeSelf());
  EXPECT_FALSE(s.Hilde->activeSelf());
  EXPECT_TRUE(s.BogusmaItem->activeSelf());
  EXPECT_TRUE(s.BogusmaAnim->enabled);
  EXPECT_FALSE(s.OlmeItem->activeSelf());
  EXPECT_FALSE(s.KurtulmaItem->activeSelf());
  EXPECT_EQ(s.ButtonGuiStyle.fontSize, 72);
  EXPECT_FALSE(s.Trigger);
  // Early taps are dropped and not saved up: after these five and the three below, Counter is 3
  // and not 8.
  taps(5);  // inside the first second: no tap area yet
  EXPECT_EQ(s.Counter, 0);
  run(1.0);
  EXPECT_TRUE(s.Trigger);
  taps(3);
  EXPECT_EQ(s.Counter, 3);
}

TEST_F(FamilyStruggleTest, TheDaughterIsDraggedInAndHerStruggleCountsTapsAtOnce) {
  auto& s = daughter();
  auto& a = dragging(s, 3.0f);
  step();
  a.onBodyEntered(*player);
  EXPECT_FALSE(a.DuranKiz->activeSelf());
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_TRUE(a.OdayaGiris->activeSelf());
  EXPECT_TRUE(a.Suruklenme->activeSelf());
  run(2.45);
  EXPECT_FALSE(s.enabled());
  run(0.1);  // half a second before the 3 s dragging clip ends
  EXPECT_TRUE(s.enabled());
  EXPECT_FALSE(a.OdayaGiris->activeSelf());
  EXPECT_FALSE(a.Suruklenme->activeSelf());
  // Trigger is on as soon as the struggle has started, without the one-second lead that the wife's
  // struggle has.
  EXPECT_TRUE(s.Trigger);
  EXPECT_TRUE(s.BogusmaItem->activeSelf());
  EXPECT_EQ(soundCount("struggle"), 1u);
  taps(2);
  EXPECT_EQ(s.Counter, 2);
  // Two taps are already counted, so this adds just the rest. The extra frame after it lets the
  // outcome take effect before Trigger is read.
  taps(FamilyStruggle::kRequiredTaps - 2);
  step();
  ASSERT_FALSE(s.Trigger);
  // The volume stays: another entry runs the dragging again, but the won struggle does not
  // start over when it is enabled again.
  a.onBodyEntered(*player);
  EXPECT_TRUE(a.Suruklenme->activeSelf());
  run(2.6);
  EXPECT_FALSE(a.Suruklenme->activeSelf());
  EXPECT_FALSE(s.Trigger);
  EXPECT_FALSE(s.BogusmaItem->activeSelf());
  EXPECT_EQ(soundCount("struggle"), 1u);
  EXPECT_NE(a.entity().get<CollisionShape>(), nullptr);
}

TEST_F(FamilyStruggleTest, TheSoundObjectShowsFifteenSecondsAfterTheEntry) {
  auto& s = daughter();
  // A clip of 1 s ends the dragging at 0.5 s, so the 15 s wait for the sound object is seen to run
  // from the entry and not from the clip.
  auto& a = dragging(s, 1.0f);
  step();
  a.onBodyEntered(*player);
  run(14.9);
  EXPECT_FALSE(a.SesObjesi->activeSelf());
  run(0.2);
  EXPECT_TRUE(a.SesObjesi->activeSelf());
}

TEST_F(FamilyStruggleTest, EitherOutcomeLoadsTheDepictionSceneAfterItsOwnWait) {
  struct Case {
    const char* name;
    bool daughterStruggle;
    bool wins;
    // Seconds from the outcome to the scene switch; the checks below look 0.1 s before and 0.1 s
    // after it.
    double wait;
  };
  const Case cases[] = {
      {"wife escapes", false, true, 9.3},
      {"wife dies", false, false, 14.0},
      {"daughter escapes", true, true, 14.0},
      {"daughter dies", true, false, 11.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before has switched to the depiction scene, so each one needs a new scene and new
    // entities.
    loadScene(5);
    // The two helpers return different types, and the cast gives both branches the common base
    // pointer that the conditional needs.
    FamilyStruggle* s = c.daughterStruggle ? static_cast<FamilyStruggle*>(&daughter()) : &wife();
    s->setEnabled(true);
    step();
    // Long enough for the wife's one-second lead; the daughter's struggle needs no lead, but the
    // same wait serves both.
    run(1.05);
    ASSERT_TRUE(s->Trigger);
    if (c.wins) {
      taps(FamilyStruggle::kRequiredTaps);
      step();
    } else {
      // Almost no time is left, so the next frame ends the struggle in death without the test
      // waiting out the full time.
      s->timeLeft = 0.01f;
      step();
    }
    ASSERT_FALSE(s->Trigger);
    EXPECT_EQ(s->Die, !c.wins);
    EXPECT_EQ(s->KurtulmaItem->activeSelf(), c.wins);
    EXPECT_EQ(s->OlmeItem->activeSelf(), !c.wins);
    EXPECT_FALSE(s->BogusmaItem->activeSelf());
    EXPECT_TRUE(labelCommands().empty());  // no death message
    run(c.wait - 0.1);
    EXPECT_FALSE(depictionLoaded());
    // Neither outcome opens the fail panel: a struggle ends with a scene switch alone.
    EXPECT_FALSE(panelOpen());
    run(0.2);
    EXPECT_TRUE(depictionLoaded());
  }
}

TEST_F(FamilyStruggleTest, TheEscapeSceneGoesWhenItsClipEnds) {
  auto& s = daughter();
  s.setEnabled(true);
  step();
  taps(FamilyStruggle::kRequiredTaps);
  step();
  ASSERT_TRUE(s.KurtulmaItem->activeSelf());
  // The Kurtulma clip lasts 2 s, as set in struggle(), so the item is still there at 1.9 s and
  // gone at 2.1 s.
  run(1.9);
  EXPECT_TRUE(s.KurtulmaItem->activeSelf());
  run(0.2);
  EXPECT_FALSE(s.KurtulmaItem->activeSelf());
  EXPECT_FALSE(player->activeSelf());  // control is not given back
}

TEST_F(FamilyStruggleTest, ARefusedDepictionSceneIsReportedOnceNotByEveryPendingWait) {
  // This replaces the list from the fixture's constructor, so the depiction scene cannot be found
  // and the load is refused.
  t->scenes.setBuildList({});
  auto& s = daughter();
  s.setEnabled(true);
  step();
  s.timeLeft = 0.01f;
  step();
  ASSERT_TRUE(s.Die);
  // The daughter's death waits 11 s before it loads the scene, so 11.5 s covers the refusal and
  // some frames in which a repeat would show.
  run(11.5);
  int refusals = 0;
  for (const auto& l : host().log.recent()) refusals += l.text.find("11-CennetTasviri") != std::string::npos;
  EXPECT_EQ(refusals, 1);
}

TEST_F(FamilyStruggleTest, TheWifeStruggleHintWaitsForItsLeadAndGoesWithTheOutcome) {
  auto& s = wife();
  Entity& canvas = entity("HintCanvas");
  canvas.add<Canvas>();
  s.TapHint = &entity("Hint", &canvas);
  auto& fill = entity("HintBar", s.TapHint).add<UiImage>();
  fill.raycastTarget = false;
  s.TapHintFill = &fill;
  step();
  run(6.3);  // enabled, started: the struggle shows, the taps do not count yet
  EXPECT_TRUE(s.BogusmaItem->activeSelf());
  EXPECT_FALSE(s.TapHint->activeSelf());
  run(1.0);
  EXPECT_TRUE(s.Trigger);
  EXPECT_TRUE(s.TapHint->activeSelf());
  taps(4);
  EXPECT_EQ(s.Counter, 4);
  EXPECT_NEAR(fill.fillAmount, 0.4f, 1e-6);
  run(5.0);  // too few: the death scene, and the hint is gone
  EXPECT_TRUE(s.Die);
  EXPECT_FALSE(s.TapHint->activeSelf());
}

TEST_F(FamilyStruggleTest, LintFindsAStruggleThatStartsWithTheSceneOrHasNoStarter) {
  auto& s = struggle<KizimizOlum>();
  // Enabled by hand and with neither starter nor player, so one lint run shows three problems.
  s.setEnabled(true);
  const auto problems = lintOf(s);
  auto has = [&](const std::string& fragment) {
    for (const auto& p : problems)
      if (p.find(fragment) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("starts with the scene"));
  EXPECT_TRUE(has("no ActiveScript"));
  EXPECT_TRUE(has("player is unset"));
  auto& w = wife();
  const auto wifeProblems = lintOf(w);
  // The wife's starter points at her struggle, which satisfies the check. The fragment would also
  // match a message that names ActiveScript2.
  for (const auto& p : wifeProblems) EXPECT_EQ(p.find("no ActiveScript"), std::string::npos) << p;
  auto& starter = entity("Empty").add<ActiveScript2>();
  EXPECT_EQ(lintOf(starter).front(), "error: script is unset: no struggle starts");
}

}  // namespace
}  // namespace gloam::testing
