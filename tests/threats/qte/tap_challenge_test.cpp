// The tap challenges: set-up before the first frame, the start on entry, the invisible tap
// area below the top fifth, success on the required count, failure when the timer crosses 0,
// the settled outcomes at the edges, the escape and the death flow with its clip-long wait;
// the stabbing struggle's differences; and the knife trigger that kills without a struggle.
#include "threats/qte/tap_challenge.h"

#include "ads/ad_facade.h"
#include "host/animation/animator.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "threats/qte/knife.h"
#include "threats/threat_fixture.h"

namespace gloam::testing {
namespace {

// The fixture wires a complete challenge to the player, panel, settings button and controls of
// ThreatTest. Tests then run one frame before calling onBodyEntered, so the set-up of the
// behaviour is done when the struggle starts.
class TapChallengeTest : public ThreatTest {
 protected:
  // A scene item with an animator that is off and whose first clip lasts `seconds`.
  Entity& sceneItem(const std::string& name, float seconds, Animator*& anim) {
    Entity& e = entity(name);
    // The reference parameter is the challenge's own animator field, so creating the item also
    // assigns it.
    anim = &e.add<Animator>();
    AnimationClip c;
    c.name = name;
    // The clip length is what the waits in the tests are measured against: an escape lasts 2 s
    // (Kurtulma) and a death 4 s (Olme).
    c.length = seconds;
    anim->clips.push_back(c);
    anim->enabled = false;
    return e;
  }
  template <class Challenge>
  Challenge& challenge() {
    Entity& e = entity("Struggle");
    e.add<CollisionShape>().isTrigger = true;
    auto& q = e.template add<Challenge>();
    // Controls is left unset on purpose; the first-frame test checks that the challenge finds it
    // by itself.
    q.BogusmaItem = &sceneItem("Bogusma", 5, q.BogusmaAnim);
    q.KurtulmaItem = &sceneItem("Kurtulma", 2, q.KurtulmaAnim);
    q.OlmeItem = &sceneItem("Olme", 4, q.OlmeAnim);
    q.player = player;
    q.audio = &soundOn(entity("StruggleSound"), "struggle");
    q.DeadPanel = deadPanel;
    q.SettingButton = settings;
    q.CallAds = &entity("Ads").add<TumReklamlarınKombini>();
    return q;
  }
  // Taps at a pixel, counted in the GUI pass of the release.
  void tapAt(Vec2 p) { t.tap(p); }
  void taps(int n) {
    // Pixel (960, 700) lies well below y = 216, where the tap area begins on a 1080-pixel-high
    // screen, so each of these taps lands inside it.
    for (int i = 0; i < n; ++i) tapAt({960, 700});
  }
  int banners() {
    int n = 0;
    for (const auto& l : host().log.recent()) n += l.text == "Banner Gösterdim";
    return n;
  }
};

TEST_F(TapChallengeTest, BeforeTheFirstFrameTheScenesHideAndTheControlsAreFound) {
  auto& q = challenge<QuickEvent>();
  q.BogusmaItem->setActive(true);
  step();
  EXPECT_FALSE(q.BogusmaItem->activeSelf());
  EXPECT_FALSE(q.KurtulmaItem->activeSelf());
  EXPECT_FALSE(q.OlmeItem->activeSelf());
  EXPECT_EQ(q.ButtonGuiStyle.fontSize, 72);
  EXPECT_EQ(q.LabelGuiStyle.fontSize, 108);
  EXPECT_EQ(q.Controls, controls);
  EXPECT_EQ(q.DieNote, "YOU DIED");
}

TEST_F(TapChallengeTest, AnEntryStartsTheStruggleOnce) {
  auto& q = challenge<QuickEvent>();
  step();
  // The hook is called directly, so no physics contact is needed to start the struggle.
  q.onBodyEntered(*player);
  EXPECT_TRUE(q.Trigger);
  EXPECT_EQ(soundCount("struggle"), 1u);
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_TRUE(q.BogusmaItem->activeSelf());
  EXPECT_TRUE(q.BogusmaAnim->enabled);
  EXPECT_FALSE(player->activeSelf());
  step();
  // With its trigger volume gone, the challenge cannot be entered a second time.
  EXPECT_EQ(q.entity().get<CollisionShape>(), nullptr);
}

TEST_F(TapChallengeTest, TheTapAreaIsInvisibleAndLeavesTheTopFifthFree) {
  // A fifth of 1080 is 216, the top edge. The area is 1.25 times the screen in both directions, so
  // it spans x from -240 to 2160 and y from 216 to 1566, past the left, right and bottom edges.
  const Rect area = TapChallenge::tapArea(1920, 1080);
  EXPECT_NEAR(area.x, -240, 1e-3);
  EXPECT_NEAR(area.y, 216, 1e-3);
  EXPECT_NEAR(area.width, 2400, 1e-3);
  EXPECT_NEAR(area.height, 1350, 1e-3);

  auto& q = challenge<QuickEvent>();
  step();
  q.onBodyEntered(*player);
  tapAt({960, 100});  // the top fifth
  step();
  EXPECT_EQ(q.Counter, 0);
  tapAt({960, 300});
  step();
  EXPECT_EQ(q.Counter, 1);
  EXPECT_TRUE(host().log.contains("1"));
  // The flag keeps the loop from passing without having checked anything when no button was drawn
  // at all.
  bool drawn = false;
  for (const auto& c : t->gui.lastRepaint())
    if (c.kind == GuiCommand::Kind::Button) {
      drawn = true;
      EXPECT_EQ(c.color.a, 0.0f);
      EXPECT_EQ(c.text, "");
    }
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(labelCommands().empty());  // no counter, no timer
}

TEST_F(TapChallengeTest, TheRequiredTapsEscapeAndGiveControlBackAfterTheEscapeClip) {
  auto& q = challenge<QuickEvent>();
  step();
  q.onBodyEntered(*player);
  // One short of the twelve needed, so the struggle must still be running after the next frame.
  taps(11);
  step();
  EXPECT_TRUE(q.Trigger);
  tapAt({960, 700});
  step();  // the twelfth is counted in this frame's GUI pass, after the frame hooks
  EXPECT_EQ(q.Counter, 12);
  EXPECT_TRUE(q.Trigger);
  step();  // decided in the next frame
  EXPECT_FALSE(q.Trigger);
  // Kept to show at the end that the timer no longer runs once the escape is decided.
  const float stopped = q.timeLeft;
  EXPECT_GT(stopped, 0.0f);
  EXPECT_FALSE(q.BogusmaItem->activeSelf());
  EXPECT_FALSE(q.BogusmaAnim->enabled);
  EXPECT_TRUE(q.KurtulmaItem->activeSelf());
  EXPECT_TRUE(q.KurtulmaAnim->enabled);
  // The escape clip lasts 2 s: at 1.9 s the player is still hidden, and 0.2 s later, at 2.1 s,
  // control is back.
  run(1.9);
  EXPECT_FALSE(player->activeSelf());
  run(0.2);
  EXPECT_TRUE(player->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_FALSE(q.KurtulmaItem->activeSelf());
  EXPECT_EQ(q.timeLeft, stopped);
  EXPECT_FALSE(q.Die);
}

TEST_F(TapChallengeTest, TooFewTapsFailWhenTheTimerCrossesZeroAndTheDeathClipTimesThePanel) {
  auto& q = challenge<QuickEvent>();
  step();
  q.onBodyEntered(*player);
  taps(11);
  q.timeLeft = 1.0f / 60.0f;  // reaches exactly 0 in the next frame: nothing is decided
  step();
  EXPECT_EQ(q.timeLeft, 0.0f);
  EXPECT_TRUE(q.Trigger);
  EXPECT_FALSE(q.Die);
  // This frame takes the timer from 0 to below it, and 11 taps are too few, so the struggle is
  // lost.
  step();
  EXPECT_FALSE(q.Trigger);
  EXPECT_TRUE(q.Die);
  EXPECT_TRUE(q.OlmeItem->activeSelf());
  EXPECT_TRUE(q.OlmeAnim->enabled);
  EXPECT_FALSE(q.BogusmaItem->activeSelf());
  EXPECT_TRUE(labelShown("YOU DIED"));
  // The settings button loses its image but stays active.
  EXPECT_TRUE(settings->activeSelf());
  EXPECT_FALSE(settings->get<UiImage>()->enabled);
  // The death clip lasts 4 s, so the panel and the banner are still absent at 3.9 s and must be
  // there at 4.1 s.
  run(3.9);
  EXPECT_FALSE(panelOpen());
  EXPECT_EQ(banners(), 0);
  run(0.2);
  EXPECT_TRUE(panelOpen());
  EXPECT_GE(banners(), 1);
  EXPECT_EQ(caption("BackToMainMenuButtonText"), "Main Menu");
}

TEST_F(TapChallengeTest, EveryChallengeEndsEvenWhenTheCountOvershootsOrArrivesAtTheLastMoment) {
  struct Case {
    int counted;
    float left;  // before the deciding frame
    bool escapes;
  };
  const Case cases[] = {
      {13, 3.0f, true},   // two taps in one frame skip past 12
      {12, 0.01f, true},  // counted in the frame the time runs out
      {20, 0.01f, true}, {11, 0.01f, false}, {0, 0.01f, false},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh scene, because a decided challenge has already changed its items,
    // the player and the controls.
    loadScene(5);
    auto& q = challenge<QuickEvent>();
    step();
    q.onBodyEntered(*player);
    q.Counter = c.counted;
    q.timeLeft = c.left;
    step();
    SCOPED_TRACE(std::to_string(c.counted) + " taps, " + std::to_string(c.left) + " s");
    EXPECT_FALSE(q.Trigger);
    EXPECT_EQ(q.KurtulmaItem->activeSelf(), c.escapes);
    EXPECT_EQ(q.Die, !c.escapes);
  }
}

TEST_F(TapChallengeTest, TheStabbingStruggleNeedsEighteenTapsShowsNoAdAndGivesNothingBack) {
  auto& q = challenge<KarimizAnimBicaklanmQuick>();
  step();
  q.onBodyEntered(*player);
  // Twelve taps would end a QuickEvent; here they must leave the struggle running.
  q.Counter = 12;
  step();
  EXPECT_TRUE(q.Trigger);
  q.Counter = 18;
  step();
  EXPECT_FALSE(q.Trigger);
  // Well past the 2 s escape clip, the escape item still shows and neither player nor controls
  // return.
  run(5);
  EXPECT_TRUE(q.KurtulmaItem->activeSelf());
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(controls->activeSelf());

  loadScene(5);
  auto& lost = challenge<KarimizAnimBicaklanmQuick>();
  step();
  lost.onBodyEntered(*player);
  lost.Counter = 17;
  // Long enough for the untouched timer to run out with 17 taps, one too few; the following 4.2 s
  // then outlast the 4 s death clip.
  run(5.1);
  EXPECT_TRUE(lost.Die);
  run(4.2);
  EXPECT_TRUE(panelOpen());
  EXPECT_EQ(banners(), 0);
}

TEST_F(TapChallengeTest, TheKnifeKillsThroughAQuickEventThatNeverStruggled) {
  auto& q = challenge<QuickEvent>();
  Entity& camera = entity("Main Camera");
  auto& blur = camera.add<BlurEffect>();
  Entity& hands = entity("Hands");
  auto& clips = hands.add<ClipAnimation>();
  AnimationClip idle;
  idle.name = "Idle";
  // A looping clip does not end by itself, so when it is no longer playing after the entry, the
  // knife has stopped it.
  idle.loop = true;
  clips.clips.push_back(idle);
  Entity& knife = entity("Knife");
  knife.add<CollisionShape>().isTrigger = true;
  knife.add<AudioSource>().clip = clip("stab");
  auto& k = knife.add<BicakTetik>();
  k.CallDie = &q;
  k.ElAnimasyonu = &clips;
  step();
  clips.play("Idle");
  k.onBodyEntered(*player);
  EXPECT_TRUE(q.Die);
  EXPECT_FALSE(q.Trigger);
  // The controls are hidden by a zero scale here, whereas the start of a struggle deactivates
  // them.
  EXPECT_EQ(controls->localScale, Vec3(0, 0, 0));
  EXPECT_TRUE(blur.enabled);
  EXPECT_FALSE(clips.isPlaying("Idle"));
  EXPECT_EQ(soundCount("stab"), 1u);
  step();
  EXPECT_TRUE(labelShown("YOU DIED"));
  EXPECT_NE(knife.get<CollisionShape>(), nullptr);  // the knife's volume stays
  // The knife borrows the death flow of the challenge, so the same 4 s clip delays the panel.
  run(3.9);
  EXPECT_FALSE(panelOpen());
  run(0.2);
  EXPECT_TRUE(panelOpen());
}

TEST_F(TapChallengeTest, TheHintShowsOnlyWhileTheTapsCountAndItsBarFollowsTheCount) {
  struct Case {
    int taps;  // before the timer runs out
    bool escapes;
  };
  for (const Case c : {Case{12, true}, Case{7, false}}) {
    SCOPED_TRACE(std::to_string(c.taps) + " taps");
    loadScene(5);
    auto& q = challenge<QuickEvent>();
    Entity& canvas = entity("HintCanvas");
    canvas.add<Canvas>();
    q.TapHint = &entity("Hint", &canvas);
    auto& fill = entity("HintBar", q.TapHint).add<UiImage>();
    fill.raycastTarget = false;
    fill.fillMethod = "horizontal";
    q.TapHintFill = &fill;
    step();
    EXPECT_FALSE(q.TapHint->activeSelf());  // authored on or off, it waits for the struggle
    q.onBodyEntered(*player);
    EXPECT_TRUE(q.TapHint->activeSelf());
    EXPECT_EQ(fill.fillAmount, 0.0f);
    taps(c.taps / 2);
    step();
    EXPECT_NEAR(fill.fillAmount, (c.taps / 2) / 12.0f, 1e-6);
    taps(c.taps - c.taps / 2);
    step();
    EXPECT_EQ(q.Counter, c.taps);  // the hint lets every tap through to the tap area
    if (!c.escapes) run(5.0);
    step();
    EXPECT_FALSE(q.Trigger);
    EXPECT_FALSE(q.TapHint->activeSelf());
    EXPECT_EQ(q.KurtulmaItem->activeSelf(), c.escapes);
    EXPECT_NEAR(fill.fillAmount, c.taps / 12.0f, 1e-6);
  }
}

TEST_F(TapChallengeTest, LintNamesWhatTheStruggleLacks) {
  auto& q = entity("Bare").add<QuickEvent>();
  q.DeadPanel = deadPanel;
  q.SettingButton = settings;
  q.player = player;
  const std::vector<std::string> expected{
      "warning: CallAds is unset: the fail panel shows no ad",
      "error: the entity has no trigger volume: the challenge never starts",
      "warning: OlmeAnim is unset or has no clip: the fail panel opens at once",
      "warning: KurtulmaAnim is unset or has no clip: the escape ends at once",
      "warning: BogusmaItem, KurtulmaItem or OlmeItem is unset: part of the struggle is not shown",
  };
  EXPECT_EQ(lintOf(q), expected);
  // A hint whose picture takes presses would swallow the taps drawn under it.
  q.TapHint = &entity("Hint");
  entity("Hand", q.TapHint).add<UiImage>();
  q.TapHintFill = &entity("Bar", q.TapHint).add<UiImage>();
  const auto withHint = lintOf(q);
  EXPECT_EQ(withHint.at(1),
            "error: TapHint 'Hint': 'Hand' takes presses, so the taps over it are not counted (set raycastTarget "
            "false)");
  EXPECT_EQ(withHint.at(2), "warning: TapHintFill has no fillMethod: its bar never shows the taps counted");
  auto& k = entity("Knife").add<BicakTetik>();
  EXPECT_EQ(lintOf(k)[0], "error: CallDie is unset: the knife kills nobody");
}

}  // namespace
}  // namespace gloam::testing
