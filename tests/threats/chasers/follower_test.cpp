// The follower that keeps its distance and screams once when looked at, the trigger that
// brings it in, and the watcher that only turns.
#include "host/animation/animator.h"
#include "host/physics/physics.h"
#include "threats/chasers/followers.h"
#include "threats/threat_fixture.h"

namespace gloam::testing {
namespace {

// Drives a follower, a trigger and a watcher against a player whose place and yaw the tests set by
// hand, then advances by frames with step or by seconds with run. The helper follower() wires one
// FollowPlayer to the player, a sound and an Animator that starts off, kept in scream so that a
// test can see it switched on.
class FollowerTest : public ThreatTest {
 protected:
  FollowPlayer& follower(float seek = 10, float keep = 2, float speed = 0.1f) {
    Entity& e = entity("Follower");
    scream = &e.add<Animator>();
    scream->enabled = false;
    soundOn(e, "scream");
    auto& f = e.add<FollowPlayer>();
    f.SeekRange = seek;
    f.FollowDistance = keep;
    f.Speed = speed;
    f.Player = player;
    return f;
  }
  Animator* scream = nullptr;
};

TEST_F(FollowerTest, ItStopsAtItsDistanceAndNeverCatches) {
  auto& f = follower();
  player->localPosition = {0, 0, 6};
  player->setLocalEuler({0, 90, 0});  // looking elsewhere
  step(300);
  // The tolerance is just above the Speed of 0.1, so the follower may rest about one move away
  // from the exact distance.
  EXPECT_NEAR(glm::length(f.direction), 2.0f, 0.11f);
  EXPECT_TRUE(controls->activeSelf());
  // Paused or not, it keeps following: the time scale plays no part.
  host().time.timeScale = 0;
  // The follower rests near z = 4 by now, so the player is about 5 away, still inside the
  // SeekRange of 10.
  player->localPosition = {0, 0, 9};
  step(100);
  EXPECT_NEAR(glm::length(f.direction), 2.0f, 0.11f);
}

TEST_F(FollowerTest, ItScreamsOnceWhenThePlayersYawComesWithinFortyDegreesOfItsOwn) {
  struct Case {
    float followerYaw, playerYaw;
    bool screams;
  };
  const Case cases[] = {
      {10, 0, true},    {0, 10, true},  {40, 0, true},    {0, 40, true},
      {60, 0, false},   {0, 60, false}, {350, 10, false},  // no wrap-around
      {200, 180, true},
  };
  for (const Case& c : cases) {
    loadScene(5);
    auto& f = follower();
    player->localPosition = {0, 0, 50};  // out of range: nobody turns
    f.entity().setLocalEuler({0, c.followerYaw, 0});
    player->setLocalEuler({0, c.playerYaw, 0});
    step();
    SCOPED_TRACE(std::to_string(c.followerYaw) + " / " + std::to_string(c.playerYaw));
    EXPECT_EQ(f.TekCıglık, c.screams);
    EXPECT_EQ(scream->enabled, c.screams);
    // The value is 180 + player yaw − follower yaw, so equal yaws give 180. {40, 0} gives 140 and
    // {0, 40} gives 220, which both scream, while {60, 0} gives 120. {350, 10} gives −160 although
    // the two yaws are only 20 degrees apart.
    EXPECT_NEAR(f.AngleDiffrence, -(c.followerYaw - 180 - c.playerYaw), 1e-3);
  }
}

TEST_F(FollowerTest, TheScreamSoundFollowsHalfASecondLaterAndOnlyOnce) {
  auto& f = follower();
  player->localPosition = {0, 0, 50};
  step();
  ASSERT_TRUE(f.TekCıglık);
  run(0.4);
  EXPECT_EQ(soundCount("scream"), 0u);
  run(0.2);
  EXPECT_EQ(soundCount("scream"), 1u);
  // Looking away and back would set off a second scream if the flag did not latch; the full second
  // that follows outlasts the half-second delay.
  player->setLocalEuler({0, 90, 0});
  step(10);
  player->setLocalEuler({0, 0, 0});
  run(1);
  EXPECT_EQ(soundCount("scream"), 1u);
}

TEST_F(FollowerTest, TheTriggerBringsTheFollowerInOnce) {
  Entity& hidden = entity("Hidden");
  hidden.setActive(false);
  Entity& zone = entity("Zone");
  zone.add<CollisionShape>().isTrigger = true;
  auto& trigger = zone.add<PlayerFollowTetik>();
  trigger.TakipEdenObje = &hidden;
  step();
  Entity& box = entity("Box");
  trigger.onBodyEntered(box);  // any body
  EXPECT_TRUE(hidden.activeSelf());
  // The shape is checked after a frame has passed, while the hidden entity is already active when
  // the call returns.
  step();
  EXPECT_EQ(zone.get<CollisionShape>(), nullptr);
}

TEST_F(FollowerTest, TheWatcherTurnsItsLocalRotationButNeverMoves) {
  Entity& parent = entity("Stand");
  // The turned parent makes local and world rotation differ, so the check below can tell which of
  // them the watcher writes.
  parent.setLocalEuler({0, 90, 0});
  Entity& eye = entity("Eye", &parent);
  auto& w = eye.add<PlayerHareketIzleme>();
  w.Player = player;
  player->localPosition = {0, 0, 5};
  step(200);
  EXPECT_EQ(eye.localPosition, Vec3(0, 0, 0));
  // The look rotation of (watcher − player) lands on the local rotation, relative to the parent.
  EXPECT_TRUE(rotationsEqual(eye.localRotation, lookRotation(Vec3(0, 0, -5))));
  EXPECT_NEAR(w.direction.z, -5.0f, 1e-4);
}

TEST_F(FollowerTest, LintAsksForWhatEachNeeds) {
  auto& trigger = entity("Zone").add<PlayerFollowTetik>();
  EXPECT_EQ(lintOf(trigger), (std::vector<std::string>{"error: TakipEdenObje is unset: the trigger brings no follower",
                                                       "error: the entity has no trigger volume: it never fires"}));
  auto& watcher = entity("Eye").add<PlayerHareketIzleme>();
  EXPECT_EQ(lintOf(watcher), (std::vector<std::string>{"error: Player is unset: the watcher never turns"}));
}

}  // namespace
}  // namespace gloam::testing
