// The physics world: nearest-hit rays and trigger volumes, hover and tap resolution, shapes
// leaving at once, trigger entries and exits, collision speeds, kinematic release and forces.
#include <cmath>

#include "host/physics/physics_fixture.h"

namespace gloam::testing {
namespace {

class PhysicsWorldTest : public PhysicsTest {};

// A trigger volume at z = 2 in front of two solid boxes at z = 5 and z = 8.
struct RayCase {
  bool raysHitTriggers;
  float maxDistance;
  const char* expected;  // entity name, or null for no hit
  // Not looked at when no hit is expected.
  float distance;
};

TEST_F(PhysicsWorldTest, RayStopsAtTheNearestSolidAndSkipsTriggersUnlessAsked) {
  box(entity("Volume", {0, 0, 2}), {1, 1, 1}, true);
  box(entity("Near", {0, 0, 5}), {1, 1, 1});
  box(entity("Far", {0, 0, 8}), {1, 1, 1});
  // The boxes are 1 deep, so their near faces lie half a unit before their centres, at 1.5 and
  // 4.5. The limits 1.4 and 4.4 end just short of those faces.
  const RayCase cases[] = {
      {false, 100, "Near", 4.5f},
      {true, 100, "Volume", 1.5f},
      {false, 4.4f, nullptr, 0},
      {true, 1.4f, nullptr, 0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(std::string("triggers ") + (c.raysHitTriggers ? "on" : "off") + ", distance " +
                 std::to_string(c.maxDistance));
    // The setting is read anew by each ray, so the cases can share one world.
    world().settings().raysHitTriggers = c.raysHitTriggers;
    auto hit = ray({0, 0, 0}, {0, 0, 2}, c.maxDistance);  // the direction need not be a unit vector
    if (!c.expected) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity->name, c.expected);
    // Distances are in world units whatever the direction's length; counted in lengths of the
    // given vector, 4.5 would come out as 2.25.
    EXPECT_NEAR(hit->distance, c.distance, 1e-3);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3);
  }
}

// The handles are shapes on child entities while the body sits on their parent. A hit therefore
// carries two entities: the one holding the shape and the one holding the body.
TEST_F(PhysicsWorldTest, HoverFollowsTheOwningBodyAndTapTheShapesOwnEntity) {
  Entity& drawer = entity("Drawer", {0, 0, 5});
  drawer.tag = "Furniture";
  body(drawer, true);
  Entity& left = entity("LeftHandle", {-1, 0, 0}, &drawer);
  Entity& right = entity("RightHandle", {1, 0, 0}, &drawer);
  CollisionShape& leftShape = box(left, {0.5f, 0.5f, 0.5f});
  CollisionShape& rightShape = box(right, {0.5f, 0.5f, 0.5f});
  box(entity("Wall", {5, 0, 5}), {1, 1, 1});

  auto hit = ray({1, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->shape, &rightShape);
  EXPECT_EQ(hit->entity, &right);
  EXPECT_EQ(hit->bodyEntity, &drawer);

  // Removing one child of the body must not shift which shape the other hit resolves to.
  left.destroyPart(leftShape);
  EXPECT_FALSE(ray({-1, 0, 0}, {0, 0, 1}));
  hit = ray({1, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &right);

  hit = ray({5, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity->name, "Wall");
  // With no body above it, a shape's own entity stands in, so bodyEntity can be used without a
  // null check here.
  EXPECT_EQ(hit->bodyEntity, hit->entity);
}

TEST_F(PhysicsWorldTest, ATriggerUnderABodyStillResolvesToTheBody) {
  world().settings().raysHitTriggers = true;
  Entity& car = entity("Car", {0, 0, 5});
  body(car, true);
  Entity& zone = entity("Zone", {}, &car);
  box(zone, {1, 1, 1}, true);
  auto hit = ray({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &zone);
  EXPECT_EQ(hit->bodyEntity, &car);
}

// No step runs in this test, so each ray sees just what the call before it did to the world.
TEST_F(PhysicsWorldTest, ShapesLeaveAndRejoinWithTheirEntityAtOnce) {
  Entity& door = entity("Door", {0, 0, 3});
  CollisionShape& shape = box(door, {1, 2, 0.2f});
  ASSERT_TRUE(ray({0, 0, 0}, {0, 0, 1}));
  door.setActive(false);
  EXPECT_FALSE(ray({0, 0, 0}, {0, 0, 1}));
  door.setActive(true);
  EXPECT_TRUE(ray({0, 0, 0}, {0, 0, 1}));
  door.destroyPart(shape);  // no step or frame in between
  EXPECT_FALSE(ray({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsWorldTest, AShapeOnAMovingEntityFollowsIt) {
  Entity& door = entity("Door", {0, 0, 3});
  box(door, {1, 1, 1});
  door.localPosition = {10, 0, 3};
  // A shape without a body has to be carried along too, and one step must be enough for it.
  steps(1);
  EXPECT_FALSE(ray({0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(ray({10, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsWorldTest, BoxesAreScaledByTheEntity) {
  Entity& parent = entity("Parent", {0, 0, 5});
  parent.localScale = {4, 1, 1};
  box(entity("Plank", {}, &parent), {1, 1, 1});
  // The scale comes from the parent: 1 unit times 4 reaches 2 units each way, so 1.9 hits and 2.1
  // misses.
  EXPECT_TRUE(ray({1.9f, 0, 0}, {0, 0, 1}));
  EXPECT_FALSE(ray({2.1f, 0, 0}, {0, 0, 1}));
}

// A kinematic ball moved by its entity through a trigger volume at the origin.
class TriggerTest : public PhysicsTest {
 protected:
  // The volume reaches 1 unit each way and the ball, of radius 0.25, starts well clear at x = -5.
  // The ball gets its shape before its body, so the body has to take over a shape already in the
  // world.
  TriggerTest() {
    volume = &entity("Volume");
    volume->isStatic = true;
    shape = &box(*volume, {2, 2, 2}, true);
    recorder = &volume->add<PhysicsRecorder>();
    ball = &entity("Ball", {-5, 0, 0});
    sphere(*ball, 0.25f);
    body(*ball, true);
  }
  void moveBall(float x, int n = 3) {
    // The ball is kinematic: moving its entity moves the body, and the overlap is noticed in the
    // steps that follow.
    ball->localPosition.x = x;
    steps(n);
  }
  Entity* volume;
  CollisionShape* shape;
  PhysicsRecorder* recorder;
  Entity* ball;
};

TEST_F(TriggerTest, AnEntryFiresOncePerEntryAndAgainAfterLeaving) {
  moveBall(-5);
  EXPECT_TRUE(recorder->entered.empty());
  // Ten steps inside must still give a single entry, so the world has to remember who is already
  // in.
  moveBall(0, 10);
  EXPECT_EQ(recorder->entered, std::vector<std::string>{"Ball"});
  moveBall(0.5f);  // moving about inside is no new entry
  EXPECT_EQ(recorder->entered.size(), 1u);
  moveBall(5);
  EXPECT_EQ(recorder->exited, std::vector<std::string>{"Ball"});
  moveBall(0);
  EXPECT_EQ(recorder->entered.size(), 2u);
}

TEST_F(TriggerTest, NothingEntersWhileTimeIsStoppedInTheFrameLoop) {
  // The time scale acts in the host's frame loop. The fixture's steps() drives the world directly
  // and would pass it by, so this test runs frames.
  host().time.timeScale = 0;
  ball->localPosition.x = 0;
  for (int i = 0; i < 30; ++i) host().frame(1 / 60.0f);
  EXPECT_TRUE(recorder->entered.empty());
  host().time.timeScale = 1;
  for (int i = 0; i < 3; ++i) host().frame(1 / 60.0f);
  EXPECT_EQ(recorder->entered.size(), 1u);
}

TEST_F(TriggerTest, DisabledBehavioursStillHearEntries) {
  recorder->setEnabled(false);
  moveBall(0);
  EXPECT_EQ(recorder->entered.size(), 1u);
}

// Removes its own trigger volume on the first entry, as one-shot triggers do.
struct OneShot : PhysicsRecorder {
  void onBodyEntered(Entity& body) override {
    PhysicsRecorder::onBodyEntered(body);
    // The shape is destroyed while the world is still delivering entries, so delivery must cope
    // with a trigger vanishing under it.
    entity().destroyPart(*entity().get<CollisionShape>());
  }
};

TEST_F(TriggerTest, ARemovedTriggerFiresNoMoreEvenForEntriesOfTheSameStep) {
  // The fixture's recorder pointer is stale from here on; only `once` is read below.
  volume->destroyPart(*recorder);
  auto& once = volume->add<OneShot>();
  Entity& other = entity("OtherBall", {5, 0, 0});
  sphere(other, 0.25f);
  body(other, true);
  other.localPosition.x = 0.2f;
  moveBall(-0.2f);  // both arrive in the same step
  // Which ball comes first is left open, so the count is checked and not the name.
  EXPECT_EQ(once.entered.size(), 1u);
  // Leaving and coming back would count as a new entry if the volume were still there.
  moveBall(-5);
  moveBall(0);
  EXPECT_EQ(once.entered.size(), 1u);
}

// Deactivates its entity on entry: later behaviours of that entity hear nothing more.
struct Deactivator : PhysicsRecorder {
  void onBodyEntered(Entity& body) override {
    PhysicsRecorder::onBodyEntered(body);
    entity().setActive(false);
  }
};

TEST_F(TriggerTest, DeliveryStopsOnceTheTriggerEntityIsDeactivated) {
  volume->destroyPart(*recorder);
  // The order matters: behaviours hear an entry in the order they were added, so the one that
  // deactivates must come first.
  auto& first = volume->add<Deactivator>();
  auto& second = volume->add<PhysicsRecorder>();
  moveBall(0);
  EXPECT_EQ(first.entered.size(), 1u);
  EXPECT_TRUE(second.entered.empty());
  // Rays normally skip triggers, so without this the miss below would prove nothing.
  world().settings().raysHitTriggers = true;
  // At 0.8 the ray would pass through the volume, which reaches 1, but clear of the ball of radius
  // 0.25 at the centre.
  EXPECT_FALSE(ray({0.8f, 5, 0.8f}, {0, -1, 0}));  // the volume left the world with its entity
}

TEST_F(TriggerTest, RemovingTheBodyInsideReportsNoExitAndARejoinEntersAgain) {
  moveBall(0);
  // The ball is taken out of the world, not moved out of the volume. The record of its overlap
  // goes with it, which is why the return counts as a second entry.
  ball->setActive(false);
  steps(3);
  EXPECT_TRUE(recorder->exited.empty());
  ball->setActive(true);
  steps(3);
  EXPECT_EQ(recorder->entered.size(), 2u);
}

TEST_F(TriggerTest, ATriggerDoesNotReportItsOwnBody) {
  // Placed at x = 10, away from the fixture's own volume and ball.
  Entity& carrier = entity("Carrier", {10, 0, 0});
  body(carrier, true);
  sphere(carrier, 0.5f);
  auto& zoneRecorder = entity("Zone", {}, &carrier).add<PhysicsRecorder>();
  // The zone encloses the carrier's sphere all the time, but both belong to the carrier's body, so
  // the overlap is not reported.
  box(*carrier.findChild("Zone"), {3, 3, 3}, true);
  steps(3);
  EXPECT_TRUE(zoneRecorder.entered.empty());
}

class CollisionTest : public PhysicsTest {};

TEST_F(CollisionTest, AContactBeginReportsTheRelativeSpeedToBothSidesOnce) {
  Entity& ground = floor();
  auto& groundRecorder = ground.add<PhysicsRecorder>();
  Entity& ball = entity("Ball", {0, 1, 0});
  sphere(ball, 0.25f);
  // Without gravity the ball still has its starting speed of 5 when it touches.
  PhysicsBody& b = body(ball, false, false);
  auto& ballRecorder = ball.add<PhysicsRecorder>();
  b.velocity = {0, -5, 0};
  // The ball's underside starts at 0.75 and arrives after 0.15 s. The rest of the 0.6 s it stays
  // by the ground, where a repeated report would raise the counts.
  steps(30);
  ASSERT_EQ(ballRecorder.collisions.size(), 1u);
  ASSERT_EQ(groundRecorder.collisions.size(), 1u);
  const Collision& seenByBall = ballRecorder.collisions[0];
  EXPECT_EQ(seenByBall.other, &ground);
  // The velocity is the other side's minus one's own: 0 - (-5) = 5 for the ball and -5 - 0 = -5
  // for the ground.
  EXPECT_NEAR(glm::length(seenByBall.relativeVelocity), 5, 0.05);
  EXPECT_NEAR(seenByBall.relativeVelocity.y, 5, 0.05);  // the ground, seen from the falling ball
  EXPECT_EQ(groundRecorder.collisions[0].other, &ball);
  EXPECT_NEAR(groundRecorder.collisions[0].relativeVelocity.y, -5, 0.05);
  EXPECT_GT(b.velocity.y, -0.5f);  // stopped by the ground
}

TEST_F(CollisionTest, KinematicBodiesRestUntilReleasedThenFall) {
  floor();
  Entity& crate = entity("Crate", {0, 5, 0});
  box(crate, {1, 1, 1});
  PhysicsBody& b = body(crate, true);
  steps(20);
  EXPECT_FLOAT_EQ(crate.position().y, 5);
  // Released through the call and not by writing the field, as the body is already in the world.
  b.setKinematic(false);
  steps(10);
  EXPECT_LT(crate.position().y, 4.9f);
  EXPECT_LT(b.velocity.y, -1);
  steps(200);
  // At rest the centre is half the crate's height above the floor.
  EXPECT_NEAR(crate.position().y, 0.5f, 0.05);
}

TEST_F(CollisionTest, AccelerationsIgnoreMassAndVelocityChangesApplyAtTheNextStep) {
  Entity& heavy = entity("Heavy");
  sphere(heavy, 0.5f);
  PhysicsBody& b = body(heavy, false, false, 50);
  for (int i = 0; i < 10; ++i) {
    // An acceleration lasts for one step, so it is given again before each. Every call adds 10 ×
    // 0.02 = 0.2; taken as a force on mass 50, all ten would add only 0.04.
    b.addAcceleration({10, 0, 0});
    steps(1);
  }
  EXPECT_NEAR(b.velocity.x, 2, 1e-3);  // 10 units/s² for 0.2 s
  // A velocity change is applied whole, not scaled by the step: 3 and not 3 × 0.02 = 0.06.
  b.addVelocityChange({0, 3, 0});
  steps(1);
  EXPECT_NEAR(b.velocity.y, 3, 1e-3);
  EXPECT_NEAR(b.velocity.x, 2, 1e-3);
}

TEST_F(CollisionTest, ABodyMovedByItsEntityIsPlacedThere) {
  Entity& ball = entity("Ball", {0, 3, 0});
  sphere(ball, 0.25f);
  body(ball, false, false);
  steps(2);
  // This body is simulated, not kinematic, yet a position written to its entity must win over the
  // simulated one. With no gravity or velocity, nothing else could bring it to x = 7.
  ball.localPosition = {7, 3, 0};
  steps(2);
  EXPECT_NEAR(ball.position().x, 7, 1e-4);
}

TEST_F(CollisionTest, ABodyFallsOnThroughAShapeRemovedUnderIt) {
  Entity& ground = floor();
  Entity& crate = entity("Crate", {0, 0.6f, 0});
  box(crate, {1, 1, 1});
  body(crate, false);
  steps(300);  // long enough to fall asleep on the floor
  // A sleeping body is not simulated until something wakes it, so removing its support has to do
  // so; otherwise the crate would hang at y = 0.5.
  ground.destroyPart(*ground.get<CollisionShape>());
  steps(30);
  EXPECT_LT(crate.position().y, 0);
}

}  // namespace
}  // namespace gloam::testing
