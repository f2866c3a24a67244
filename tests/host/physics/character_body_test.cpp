// The player's body: walking into walls, climbing steps and stairs, falling, turning by the
// look axis, entering trigger volumes, and standing still when it may not move.
#include <cmath>

#include "host/physics/physics_fixture.h"

namespace gloam::testing {
namespace {

class CharacterTest : public PhysicsTest {
 protected:
  CharacterTest() {
    floor();
    player = &entity("Player", {0, 0.9f, 0});  // the capsule's centre, as content places it
    player->tag = "Player";
    view = &entity("View", {0, 0.7f, 0}, player);
    character = &attach<CharacterBody>(*player, [&](CharacterBody& c) { c.view = view; });
    steps(5);  // settles on the floor
  }
  // A static box with its base on the floor.
  Entity& block(const std::string& name, Vec3 centre, Vec3 size) {
    Entity& e = entity(name, centre);
    e.isStatic = true;
    box(e, size);
    return e;
  }
  float feet() const { return player->position().y - character->height / 2; }
  // Teleports so that the feet are at `at`.
  void standAt(Vec3 at) { character->teleport(at + Vec3(0, character->height / 2, 0)); }
  void walk(Vec2 axis, float seconds) {
    host().input.heldMove = axis;
    steps(static_cast<int>(seconds / 0.02f + 0.5f));
    host().input.heldMove = {0, 0};
  }
  Entity* player;
  Entity* view;
  CharacterBody* character;
};

TEST_F(CharacterTest, StandsOnTheFloorAtItsFeet) {
  EXPECT_TRUE(character->grounded());
  EXPECT_NEAR(feet(), 0, 0.02);
}

TEST_F(CharacterTest, WalksForwardAtWalkSpeedAndStopsAtAWall) {
  walk({0, 1}, 0.4f);
  EXPECT_NEAR(player->position().z, 1.0f, 0.03);  // 2.5 units per second
  block("Wall", {0, 1, 4}, {10, 2, 1});           // its face at z = 3.5
  walk({0, 1}, 3);
  EXPECT_NEAR(player->position().z, 3.5f - character->radius, 0.03);
  EXPECT_NEAR(player->position().x, 0, 1e-3);
  EXPECT_NEAR(feet(), 0, 0.02);
}

TEST_F(CharacterTest, SlidesAlongAWallMetAtAnAngle) {
  block("Wall", {0, 1, 2}, {10, 2, 1});
  walk({1, 1}, 2);  // diagonal into the wall: the forward part is stopped, the sideways part goes on
  EXPECT_NEAR(player->position().z, 1.5f - character->radius, 0.03);
  EXPECT_GT(player->position().x, 2.5f);
}

struct StepCase {
  float height;
  bool climbs;
};

TEST_F(CharacterTest, ClimbsStepsUpToItsStepHeightOnly) {
  for (StepCase c : {StepCase{0.3f, true}, StepCase{1.0f, false}}) {
    SCOPED_TRACE("step of " + std::to_string(c.height));
    standAt({0, 0, 0});
    steps(5);
    Entity& step = block("Step", {0, c.height / 2, 4}, {10, c.height, 4});  // from z = 2 to 6
    walk({0, 1}, 2);
    if (c.climbs) {
      EXPECT_NEAR(feet(), c.height, 0.02);
      EXPECT_GT(player->position().z, 3);
    } else {
      EXPECT_NEAR(feet(), 0, 0.02);
      EXPECT_NEAR(player->position().z, 2 - character->radius, 0.03);
    }
    EXPECT_TRUE(character->grounded());
    step.destroyPart(*step.get<CollisionShape>());
  }
}

TEST_F(CharacterTest, ClimbsAStaircase) {
  for (int i = 0; i < 5; ++i) {
    const float top = 0.2f * static_cast<float>(i + 1);
    block("Stair" + std::to_string(i), {0, top / 2, 2.2f + 0.4f * static_cast<float>(i)}, {4, top, 0.4f});
  }
  block("Landing", {0, 0.5f, 6}, {4, 1, 3});
  walk({0, 1}, 3);
  EXPECT_NEAR(feet(), 1.0f, 0.02);
  EXPECT_GT(player->position().z, 5);
}

TEST_F(CharacterTest, FallsWithGravityAndLands) {
  character->teleport({0, 5, 0});
  steps(10);
  EXPECT_FALSE(character->grounded());
  EXPECT_LT(character->verticalSpeed, -1);
  EXPECT_LT(player->position().y, 5);
  steps(100);
  EXPECT_TRUE(character->grounded());
  EXPECT_NEAR(feet(), 0, 0.02);
}

TEST_F(CharacterTest, WalksOffALedgeAndFalls) {
  standAt({0, 2, 0});
  block("Ledge", {0, 1, 0}, {2, 2, 2});
  steps(10);
  ASSERT_NEAR(feet(), 2, 0.02);
  walk({0, 1}, 1);
  steps(50);
  EXPECT_NEAR(feet(), 0, 0.02);
  EXPECT_GT(player->position().z, 1);
}

TEST_F(CharacterTest, TurnsByTheLookAxisAndClampsThePitch) {
  character->lookSpeed = 90;
  host().input.heldLook = {1, 0};
  steps(50);  // one second: a quarter turn to the right
  EXPECT_NEAR(player->forward().x, 1, 1e-3);
  host().input.heldLook = {0, 1};
  steps(100);  // looking up as far as allowed
  EXPECT_NEAR(toEuler(view->localRotation).x, character->minPitch, 1e-3);
  EXPECT_NEAR(view->forward().y, std::sin(glm::radians(80.0f)), 1e-3);  // up, not down
  host().input.heldLook = {0, 0};
  walk({0, 1}, 0.4f);  // forward is now +x
  EXPECT_NEAR(player->position().x, 1, 0.03);
}

TEST_F(CharacterTest, CannotWalkOrTurnWhileItMayNotMove) {
  character->canMove = false;
  host().input.heldLook = {1, 1};
  walk({0, 1}, 1);
  EXPECT_NEAR(player->position().z, 0, 1e-4);
  EXPECT_TRUE(rotationsEqual(player->rotation(), Quat(1, 0, 0, 0)));
}

TEST_F(CharacterTest, EntersTriggerVolumesAsItself) {
  Entity& zone = entity("Zone", {0, 1, 3});
  box(zone, {4, 2, 1}, true);
  auto& recorder = zone.add<PhysicsRecorder>();
  walk({0, 1}, 2);
  EXPECT_EQ(recorder.entered, std::vector<std::string>{"Player"});
  EXPECT_EQ(recorder.exited, std::vector<std::string>{"Player"});
  EXPECT_GT(player->position().z, 3.5f);  // a trigger volume does not stop it
  walk({0, -1}, 2);                       // back through it
  EXPECT_EQ(recorder.entered.size(), 2u);
  EXPECT_EQ(recorder.exited.size(), 2u);
}

TEST_F(CharacterTest, IgnoresShapesAuthoredOnThePlayerItself) {
  box(entity("Hands", {0, -0.4f, 0.45f}, view), {0.3f, 0.3f, 0.3f});  // reaching into the capsule
  walk({0, 1}, 0.4f);
  EXPECT_NEAR(player->position().z, 1.0f, 0.03);
}

TEST_F(CharacterTest, PushesOutOfAWallItWasPlacedInto) {
  block("Wall", {0, 1, 0.2f}, {4, 2, 0.4f});  // overlaps the standing capsule's front
  steps(5);
  EXPECT_LT(player->position().z, -character->radius + 0.01f);
}

// Only an overlap deeper than the skin moves the capsule, however shallow beyond it.
TEST_F(CharacterTest, PushedOutOfAnOverlapJustDeeperThanTheSkinOnly) {
  struct Case {
    float overlap;
    bool pushed;
  };
  for (const Case c : {Case{0.012f, true}, Case{0.007f, true}, Case{0.002f, false}}) {
    SCOPED_TRACE(c.overlap);
    standAt({0, 0, 0});
    steps(2);
    const float z = player->position().z;
    Entity& wall = block("Wall", {0, 1, z + character->radius + 0.2f - c.overlap}, {4, 2, 0.4f});
    steps(1);
    if (c.pushed)
      EXPECT_LT(player->position().z, z - c.overlap + 0.003f);
    else
      EXPECT_NEAR(player->position().z, z, 1e-5f);
    wall.destroyPart(*wall.get<CollisionShape>());
  }
}

TEST_F(CharacterTest, LooksAtAPointAndFindsTheAxisTowardIt) {
  character->lookAt(view->position() + Vec3(5, 5, 5));
  EXPECT_NEAR(player->forward().x, std::sqrt(0.5f), 1e-3);
  EXPECT_NEAR(view->forward().y, std::sin(glm::radians(35.264f)), 1e-3);
  const Vec2 axis = character->moveAxisToward({-5, 0, 5});  // 90° to the left of forward
  EXPECT_NEAR(axis.x, -1, 1e-3);
  EXPECT_NEAR(axis.y, 0, 1e-3);
}

TEST_F(CharacterTest, ARayFromInsideTheCapsuleDoesNotHitIt) {
  block("Target", view->position() + Vec3(0, 0, 3), {1, 1, 1});
  auto hit = ray(view->position(), {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity->name, "Target");
  hit = ray({0, 1, -3}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, player);
  EXPECT_EQ(hit->shape, nullptr);
}

}  // namespace
}  // namespace gloam::testing
