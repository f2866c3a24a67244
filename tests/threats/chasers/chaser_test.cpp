// The chasers that catch: pursuit within range, the patrol hand-over, the chase sound and run
// hint, the one catch and its death flow, the time scale rule and the per-frame speed; the
// dream chapter 8 chaser's silent catch; the growing dream chaser.
#include "host/animation/animator.h"
#include "kit/subtitle_style.h"
#include "threats/chasers/dream_chaser.h"
#include "threats/chasers/seek_and_attack.h"
#include "threats/patrols/patrol.h"
#include "threats/threat_fixture.h"

namespace gloam::testing {
namespace {

// Sets a monster and a player at chosen distances and steps frames to see which range rule
// applies. chaser() builds the monster with patrol, animator and sounds, and the derived fixtures
// add what their own chaser needs. Tests then move the player or change the time scale and read
// the flags, the animator states, the count of played sounds and the labels. Most wait for the
// catch in a loop with a frame limit, and the death flow is timed from there.
class ChaserTest : public ThreatTest {
 protected:
  // A chaser at the origin on a patrol, with its animator, death sound and a chase sound.
  template <class Chaser>
  Chaser& chaser(float seek = 10, float attack = 1, float speed = 0.1f) {
    Entity& e = entity("Monster");
    soundOn(e, "death");
    animator = &e.add<Animator>();
    patrol = &e.add<Patrol>();
    Entity& node = entity("PatrolPoint");
    node.localPosition = {-20, 0, 0};
    patrol->Nodes = {&node};
    // Slow enough that patrolling barely changes the distances the tests set up.
    patrol->PatrolSpeed = 0.01f;
    patrol->Patrol_ = true;
    auto& c = e.template add<Chaser>();
    c.SeekRange = seek;
    c.AttackRange = attack;
    c.Speed = speed;
    // The player, the settings button and the controls come from the base fixture. The last two
    // are handed over so that tests can see a catch hide them.
    c.Player = player;
    c.SettingButton = settings;
    c.Controls = controls;
    return c;
  }
  void placePlayer(Vec3 p) { player->localPosition = p; }
  float gap(const Behaviour& c) { return glm::distance(c.entity().position(), player->position()); }
  // Both animator helpers need chaser() to have run, since it is what fills the pointer.
  bool found() { return animator->getBool("IsFound"); }
  bool catched() { return animator->getBool("IsCatched"); }

  Animator* animator = nullptr;
  Patrol* patrol = nullptr;
};

class SeekAndAttackTest : public ChaserTest {
 protected:
  // A chaser with each optional sound in place: its own chase source, and an ambient source that
  // the catch must switch off. The ambient one needs no clip because only its enabled flag is
  // read.
  PlayerSeekAndAttack& full() {
    auto& c = chaser<PlayerSeekAndAttack>();
    c.DeadPanel = deadPanel;
    Entity& chase = entity("ChaseMusic");
    c.ChaseSesKaynagı = &soundOn(chase, "chase");
    Entity& ambient = entity("Ambient");
    c.KapatilacakSes = &ambient.add<AudioSource>();
    c.KapatilacakSesVarMi = true;
    return c;
  }
};

TEST_F(SeekAndAttackTest, InRangeItStopsThePatrolTurnsAdvancesAndWarns) {
  auto& c = full();
  placePlayer({0, 0, 5});
  step();
  EXPECT_FALSE(patrol->Patrol_);
  EXPECT_TRUE(c.ReturnPatrol);
  EXPECT_TRUE(found());
  EXPECT_FALSE(catched());
  EXPECT_TRUE(c.ChaseNote);
  EXPECT_TRUE(c.ChaseSesKaynagı->isPlaying());
  EXPECT_EQ(soundCount("chase"), 1u);
  // The direction points from the player to the chaser: 0 - 5 gives -5. The 0.02 tolerance leaves
  // room for the patrol's 0.01 step.
  EXPECT_NEAR(c.direction.z, -5.0f, 0.02f);  // the patrol walked this frame before it was stopped
  // 30 frames at 0.1 cover at most 3 of the 5 units, so the chaser comes closer without reaching
  // its attack range of 1.
  step(30);
  EXPECT_LT(gap(c), 5.0f);
  EXPECT_EQ(soundCount("chase"), 1u);  // switched on once, not restarted every frame
  // Asserted first, because the loop below would pass without checking anything if no such label
  // were drawn.
  ASSERT_TRUE(labelShown("RUN!"));
  for (const auto& l : labelCommands()) {
    if (l.text != "RUN!") continue;
    EXPECT_EQ(l.rect, subtitleRect(1920, 1080));
    EXPECT_EQ(l.style.fontSize, 135);
  }
}

TEST_F(SeekAndAttackTest, ThePlayerBetweenTheRangesIsChasedAndOutsideDroppedAtOnce) {
  auto& c = full();
  c.Speed = 0;  // holds the distance
  placePlayer({0, 0, 5});
  // At distance 5, between attack range 1 and seek range 10, two seconds of chasing must not turn
  // into a catch.
  step(120);
  EXPECT_TRUE(c.ChaseNote);
  EXPECT_FALSE(c.Die);
  // Half a unit beyond the seek range; one frame is enough to give up the chase and hand back to
  // the patrol.
  placePlayer({0, 0, 10.5f});
  step();
  EXPECT_TRUE(patrol->Patrol_);
  EXPECT_FALSE(c.ReturnPatrol);
  EXPECT_FALSE(found());
  EXPECT_FALSE(c.ChaseNote);
  EXPECT_FALSE(c.ChaseSesKaynagı->enabled);
  EXPECT_FALSE(labelShown("RUN!"));
}

TEST_F(SeekAndAttackTest, AChaseStartsWithItsStingWhichRestsBeforeItPlaysAgain) {
  auto& c = full();
  c.Speed = 0;  // holds the distance
  Entity& stinger = entity("Sting");
  auto& sting = stinger.add<AudioSource>();
  sting.clip = clip("sting");
  c.ChaseSting = &sting;
  placePlayer({0, 0, 5});
  step();
  EXPECT_EQ(soundCount("sting"), 1u);
  step(30);
  EXPECT_EQ(soundCount("sting"), 1u);  // once per chase, not every frame of it
  // Out of reach and straight back: the sting is still resting.
  placePlayer({0, 0, 10.5f});
  step();
  placePlayer({0, 0, 5});
  step();
  EXPECT_TRUE(c.ChaseNote);
  EXPECT_EQ(soundCount("sting"), 1u);
  // A new chase after the rest is heard again.
  placePlayer({0, 0, 10.5f});
  // The rest in seconds is turned into frames at 60 per second, with two more so that it has
  // surely ended. The player stays out of reach meanwhile, so the next step begins a new chase.
  step(static_cast<int>(PlayerSeekAndAttack::kStingRestSeconds * 60) + 2);
  placePlayer({0, 0, 5});
  step();
  EXPECT_EQ(soundCount("sting"), 2u);
}

TEST_F(SeekAndAttackTest, AnyTimeScaleButOneStopsThePursuitAndRestartsThePatrol) {
  for (float scale : {0.0f, 0.5f, 2.0f}) {
    // Each round gets a fresh scene, so that no flag or sound from the previous scale carries
    // over.
    loadScene(5);
    auto& c = full();
    placePlayer({0, 0, 5});
    step();
    const Vec3 at = c.entity().position();
    host().time.timeScale = scale;
    step();
    SCOPED_TRACE(scale);
    EXPECT_EQ(c.entity().position(), at);
    EXPECT_TRUE(patrol->Patrol_);
    EXPECT_FALSE(c.ChaseNote);
    EXPECT_FALSE(c.ChaseSesKaynagı->isPlaying());
    EXPECT_FALSE(found());
    // Back to normal time, so that the next round's first frame starts a chase again.
    host().time.timeScale = 1;
  }
}

TEST_F(SeekAndAttackTest, SpeedIsPerFrameWhateverTheFrameTime) {
  auto& c = full();
  placePlayer({0, 0, 8});
  // The chaser starts facing away from the player: the first frames turn it.
  step(60);
  const float before = gap(c);
  // Ten frames at 0.1 must cover 1.0 unit both times, although the first ten last about 0.08 s and
  // the second ten about 0.33 s. A speed per second would make the second distance four times the
  // first.
  t.step(10, 1.0f / 120.0f);
  const float fast = before - gap(c);
  t.step(10, 1.0f / 30.0f);
  // before - fast is the gap after the short frames, so this is the distance covered by the long
  // ones alone.
  const float slow = before - fast - gap(c);
  EXPECT_NEAR(fast, 1.0f, 0.01f);
  EXPECT_NEAR(slow, 1.0f, 0.01f);
}

TEST_F(SeekAndAttackTest, TheCatchHappensOnceAndEndsInTheFailPanel) {
  auto& c = full();
  placePlayer({0, 0, 3});
  int frames = 0;
  while (!c.Die && frames++ < 300) step();
  ASSERT_TRUE(c.Die);
  EXPECT_TRUE(catched());
  EXPECT_FALSE(found());
  EXPECT_FALSE(c.ChaseNote);
  EXPECT_FALSE(c.ChaseSesKaynagı->enabled);
  EXPECT_FALSE(c.KapatilacakSes->enabled);
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_EQ(soundCount("death"), 1u);
  // The catch came at or inside the attack range of 1, and direction still holds the vector of
  // that frame.
  EXPECT_LE(glm::length(c.direction), 1.0f);

  step(30);  // still within attack range: nothing happens again
  EXPECT_EQ(soundCount("death"), 1u);
  EXPECT_TRUE(labelShown("YOU DIED"));
  EXPECT_EQ(labelCommands().front().style.fontSize, 135);
  // The 30 frames above are 0.5 s, so this check falls at 2.9 s and the next at 3.1 s after the
  // catch: the panel opens after three seconds.
  run(2.4);
  EXPECT_FALSE(panelOpen());
  run(0.2);
  EXPECT_TRUE(panelOpen());
  EXPECT_EQ(caption("RetryButtonText"), "Try Again");
  step(2);
  // The panel stopped time, which keeps the chaser from catching again.
  EXPECT_EQ(host().time.timeScale, 0.0f);
  // The flag is cleared again although the player still stands in reach, so it no longer tells
  // whether a catch took place.
  EXPECT_FALSE(c.Die);
  step(10);
  EXPECT_FALSE(c.Die);
  EXPECT_EQ(soundCount("death"), 1u);
  EXPECT_FALSE(labelShown("YOU DIED"));
}

TEST_F(SeekAndAttackTest, WithoutAPatrolItStillChasesAndWarnsOnce) {
  auto& c = full();
  // Removed before the first frame, so the chaser never sees a patrol. The patrol pointer must not
  // be used after this.
  c.entity().destroyPart(*patrol);
  step();
  placePlayer({0, 0, 5});
  step(3);
  EXPECT_TRUE(c.ChaseNote);
  int warnings = 0;
  // Adds 1 for each matching entry. Four frames have run, so a warning given every frame would be
  // counted more than once.
  for (const auto& l : host().log.recent()) warnings += l.text.find("has no Patrol") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(SeekAndAttackTest, LintWantsAPatrolAPlayerAndSaneRanges) {
  Entity& e = entity("Lonely");
  auto& c = e.add<PlayerSeekAndAttack>();
  c.SeekRange = 1;
  c.AttackRange = 2;
  c.DeadPanel = deadPanel;
  c.SettingButton = settings;
  c.Controls = controls;
  const std::vector<std::string> expected{
      "error: Player is unset: the chaser never moves",
      "warning: AttackRange is not below SeekRange: the chaser catches the moment it notices",
      "error: the entity carries no Patrol: the chaser cannot stop and restart its patrol",
      "warning: the entity has no Animator: the run and attack states never show",
      "warning: ChaseSesKaynagı is unset: the chase is silent",
      "warning: the entity has no audio source: no death sound",
  };
  // The whole list is compared, so the order of the messages counts, and an extra message fails
  // the test too.
  EXPECT_EQ(lintOf(c), expected);
  EXPECT_EQ(textKeysOf(c), (std::vector<std::string>{"Retry_Note", "BackToMainMenu_Header", "Die_Note", "Run_Note"}));
}

TEST_F(SeekAndAttackTest, LintWarnsOfAFailPanelThatLetsTimeRunOnAndOneWithoutButtons) {
  auto& c = full();
  deadPanel->destroyPart(*deadPanel->get<DeadMenuTimeStop>());
  // Taking out this one button gives two errors: the panel has fewer than two buttons, and the
  // caption text that belonged to it cannot be found.
  scene().destroy(*scene().find("BackButton", true));
  // Destroyed entities go only when the scene applies the removals. Without this call lint would
  // still find the button.
  scene().applyDestroys();
  const std::vector<std::string> expected{
      "error: DeadPanel 'DeadPanel' has fewer than two buttons: no retry and main-menu way out",
      "error: no entity 'BackToMainMenuButtonText' with a UI text: the fail panel's button has no caption",
      "warning: DeadPanel 'DeadPanel' carries no DeadMenuTimeStop: time runs on behind it",
  };
  EXPECT_EQ(lintOf(c), expected);
}

TEST_F(ChaserTest, TheDreamEightChaserCatchesOnceWithoutMessageOrPanel) {
  auto& c = chaser<Dream8OzelPlayerSeekAndAttack>();
  placePlayer({0, 0, 3});
  step();
  EXPECT_FALSE(patrol->Patrol_);
  EXPECT_TRUE(found());
  int frames = 0;
  while (!c.Die && frames++ < 300) step();
  ASSERT_TRUE(c.Die);
  EXPECT_TRUE(catched());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_EQ(soundCount("death"), 1u);
  // Longer than the waits of the other two chasers, about 3 s and 4.5 s, so a panel or message
  // would have shown by now.
  run(6);
  EXPECT_TRUE(c.Die);  // never cleared
  EXPECT_FALSE(panelOpen());
  EXPECT_TRUE(labelCommands().empty());
  placePlayer({0, 0, 30});
  step();
  EXPECT_TRUE(patrol->Patrol_);
  EXPECT_FALSE(catched());
  // Half a unit from wherever the chaser stands now, well inside its attack range. Die is still
  // set from the first catch, and no second death sound follows.
  placePlayer(c.entity().position() + Vec3(0, 0, 0.5f));
  step();
  EXPECT_EQ(soundCount("death"), 1u);  // the one catch of the scene
}

class DreamChaserTest : public ChaserTest {
 protected:
  DreamAraziTakipSaldırı& grower() {
    auto& c = chaser<DreamAraziTakipSaldırı>(10, 1, 0.1f);
    // The shared patrol pointer is dead from here on, so tests using this chaser must not read it.
    c.entity().destroyPart(*patrol);  // this chaser has no patrol hand-over
    c.DeadPanel = deadPanel;
    // Differs from the starting ScaleValue of 0.7, so a test can tell the scene's scale from one
    // set by growth.
    c.entity().localScale = {2, 2, 2};
    return c;
  }
};

TEST_F(DreamChaserTest, ItGrowsToThreeTimesItsSizeBeforeItChases) {
  auto& c = grower();
  placePlayer({0, 0, 50});
  step(10);
  EXPECT_EQ(c.entity().localScale, Vec3(2, 2, 2));  // the scene scale until the first growth step
  EXPECT_FLOAT_EQ(c.ScaleValue, 0.7f);
  placePlayer({0, 0, 5});
  int frames = 0;
  // The limit of 2000 frames ends the loop if growth never finishes. The assertion inside names
  // the first frame in which the chaser moved too early.
  while (!c.TakipEt && frames < 2000) {
    step();
    ++frames;
    ASSERT_EQ(c.entity().position(), Vec3(0, 0, 0)) << "moved while growing, frame " << frames;
  }
  // 767 growth steps reach 3.001; the next frame ends the growth.
  EXPECT_NEAR(frames, 768, 1);
  // Starting from 0.7 in steps of 0.003, 766 steps give 2.998 and 767 give 3.001, the first value
  // above 3.
  EXPECT_NEAR(c.ScaleValue, 3.001f, 0.002f);
  EXPECT_NEAR(c.entity().localScale.x, c.ScaleValue, 1e-6);
  EXPECT_FALSE(c.ScaleArttır);
  step();
  EXPECT_TRUE(found());
  EXPECT_NE(c.entity().position(), Vec3(0, 0, 0));
}

TEST_F(DreamChaserTest, LeavingTheRangeFreezesTheGrowthWhereItStood) {
  auto& c = grower();
  placePlayer({0, 0, 5});
  step(100);
  const float grown = c.ScaleValue;
  // 100 frames in range add 0.3, which brings the value from 0.7 to about 1.0.
  EXPECT_NEAR(grown, 0.7f + 100 * 0.003f, 1e-3);
  placePlayer({0, 0, 50});
  step(100);
  EXPECT_EQ(c.ScaleValue, grown);
  EXPECT_FALSE(found());
  host().time.timeScale = 0.5f;  // in range, but time is not running normally
  placePlayer({0, 0, 5});
  step(50);
  EXPECT_EQ(c.ScaleValue, grown);
  host().time.timeScale = 1;
  step();
  // Growth goes on from the value where it stopped: a single frame adds one step of 0.003 and does
  // not start over at 0.7.
  EXPECT_NEAR(c.ScaleValue, grown + 0.003f, 1e-5);
}

TEST_F(DreamChaserTest, AfterGrowingItCatchesAndWaitsFourAndAHalfSeconds) {
  auto& c = grower();
  // Set by hand to skip the growth, which would otherwise take 767 frames before the pursuit.
  c.TakipEt = true;
  c.ScaleValue = 3.0f;
  placePlayer({0, 0, 3});
  int frames = 0;
  while (!c.Die && frames++ < 300) step();
  ASSERT_TRUE(c.Die);
  EXPECT_TRUE(catched());
  step();
  EXPECT_TRUE(labelShown("YOU DIED"));
  EXPECT_EQ(labelCommands().front().style.fontSize, 108);
  // With the frame above, the checks fall at about 4.3 s and 4.6 s after the catch, on either side
  // of the 4.5 s wait.
  run(4.3);
  EXPECT_FALSE(panelOpen());
  run(0.3);
  EXPECT_TRUE(panelOpen());
}

}  // namespace
}  // namespace gloam::testing
