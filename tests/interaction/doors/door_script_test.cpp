// Plain doors, movable furniture, the trap door and the door trigger volume: the easing
// step, its end by rotation equality, snapping on long frames, and taking effect once.
#include "interaction/doors/door_script.h"

#include <functional>

#include "host/animation/animator.h"
#include "interaction/doors/door_fixture.h"
#include "interaction/doors/hilde_trap_door.h"
#include "interaction/doors/nesnelerin_hareketi.h"

namespace gloam::testing {
namespace {

// Checks parts that turn or move an entity a little each frame until it reaches a target.
// ChangeDoorState sets the flag once, the following frames do the moving, and the flag drops on
// arrival, which is why the tests wait on it with stepUntil. Turning covers a fraction f of the
// remaining angle per frame, so it slows towards the end and stops when close enough, while
// sliding furniture moves at a steady speed. The trap door chains two turns, with close marking
// the second. The trigger parts at the end act on a door or an animator from outside.
class DoorTest : public InteractionTest {
 protected:
  DoorScript& plainDoor() {
    Entity& e = entity("Door");
    audioOn(e, clip("creak"));
    return e.add<DoorScript>();
  }
};

TEST_F(DoorTest, NinetyDegreesAtSixtyFramesPerSecondStopsWithinASixthOfADegree) {
  DoorScript& door = plainDoor();
  const Quat target = fromEuler({0, 0, 90});
  door.ChangeDoorState();
  step();
  // f = 2 × 1/60: the first frame covers a thirtieth of the way, 3°.
  EXPECT_NEAR(degreesBetween(door.entity().localRotation, Quat(1, 0, 0, 0)), 3.0f, 0.01f);
  // The 1 counts the frame already stepped above. Each frame leaves 29/30 of the angle: 90° is
  // down to about 0.164° after 186 frames and 0.159° after 187, the first value below 0.162°. One
  // frame either side allows for rounding.
  const int frames = 1 + stepUntil([&] { return !door.once; });
  EXPECT_GE(frames, 186);
  EXPECT_LE(frames, 188);
  EXPECT_LT(degreesBetween(door.entity().localRotation, target), 0.162f);
  // Stopped: no further frame moves it.
  const Quat stoppedAt = door.entity().localRotation;
  step(10);
  EXPECT_EQ(door.entity().localRotation, stoppedAt);
}

TEST_F(DoorTest, AHalfSecondFrameSnapsToTheTarget) {
  host().time.maxFrameTime = 1.0f;  // let one real step be half a second
  DoorScript& door = plainDoor();
  door.ChangeDoorState();
  // f = 2 × 0.5 = 1, the whole way in one frame, so the door arrives and clears once within the
  // same step.
  step(1, 0.5f);
  EXPECT_FALSE(door.once);
  EXPECT_LT(degreesBetween(door.entity().localRotation, fromEuler({0, 0, 90})), 1e-3f);
}

TEST_F(DoorTest, NothingTurnsWhileTimeStandsStill) {
  DoorScript& door = plainDoor();
  host().time.timeScale = 0;
  door.ChangeDoorState();  // remembered, acted on when time runs again
  // With time scale 0 the frame time is 0 and so is f. The rotation must stay exactly equal, not
  // just close, while the request waits in once.
  step(30);
  EXPECT_EQ(door.entity().localRotation, Quat(1, 0, 0, 0));
  host().time.timeScale = 1;
  step();
  EXPECT_GT(degreesBetween(door.entity().localRotation, Quat(1, 0, 0, 0)), 1.0f);
}

TEST_F(DoorTest, AnOpenAngleChangedMidTurnBecomesTheNewTarget) {
  DoorScript& door = plainDoor();
  door.ChangeDoorState();
  step(20);
  // After 20 frames about 44° of the 90° are done, so the new target lies behind the door and it
  // has to turn back through its starting angle.
  door.DoorOpenAngle = -45;
  stepUntil([&] { return !door.once; });
  EXPECT_LT(degreesBetween(door.entity().localRotation, fromEuler({0, 0, -45})), 0.2f);
}

// Each easing door keeps its target rotation between frames; a target field changed mid-turn
// must still be the one the door ends at.
TEST_F(DoorTest, EveryEasingDoorFollowsATargetChangedMidTurn) {
  struct Case {
    const char* name;
    // The parts share no common flag for being in motion, so each case returns its own test. The
    // returned lambda refers to the part itself, which must therefore outlive it.
    std::function<std::function<bool()>(Entity&)> open;  // starts the turn, returns "still turning"
    std::function<void(Entity&)> retarget;
    Vec3 endsAt;
  };
  const Case cases[] = {
      {"furniture",
       [](Entity& e) -> std::function<bool()> {
         auto& m = e.add<NesnelerinHareketi>();
         m.Eksen = HareketTipi::Donme;
         m.ValueX = -80;
         m.ChangeDoorState();
         return [&m] { return m.once; };
       },
       [](Entity& e) { e.get<NesnelerinHareketi>()->ValueY = 40; }, Vec3{-80, 40, 0}},
      {"trap door opening",
       [](Entity& e) -> std::function<bool()> {
         auto& t = e.add<HildeKapıyıArkadanKapatıcak>();
         t.OpenValues = {0, 100, 0};
         t.CloseValues = {0, 100, 0};  // the slam then stays where the opening ended
         t.ChangeDoorState();
         return [&t] { return t.once; };
       },
       [](Entity& e) {
         e.get<HildeKapıyıArkadanKapatıcak>()->OpenValues = {0, 60, 20};
       },
       Vec3{0, 60, 20}},
      {"trap door slam",
       [](Entity& e) -> std::function<bool()> {
         auto& t = e.add<HildeKapıyıArkadanKapatıcak>();
         t.OpenValues = {0, 100, 0};
         t.ChangeDoorState();
         // Watching once alone would end the wait when the opening finishes; close keeps it going
         // until the slam is done too.
         return [&t] { return t.once || t.close; };
       },
       [](Entity& e) {
         auto* t = e.get<HildeKapıyıArkadanKapatıcak>();
         t->CloseValues = {0, -30, 0};
         t->OpenValues = {0, 20, 0};
       },
       Vec3{0, -30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entity& e = entity(c.name);
    const auto turning = c.open(e);
    step(20);
    // Guards the case itself: if the turn were already over, the retarget below would not be a
    // change made mid-turn. The trap door, at f = 0.05, still has about 36° of its 100° to go
    // here.
    ASSERT_TRUE(turning());
    c.retarget(e);
    stepUntil([&] { return !turning(); });
    EXPECT_LT(degreesBetween(e.localRotation, fromEuler(c.endsAt)), 0.2f);
  }
}

TEST_F(DoorTest, ASecondTapOnAPlainDoorDoesNothing) {
  DoorScript& door = plainDoor();
  ASSERT_FALSE(callOperation(host().registry, door, "ChangeDoorState", {}));
  step(5);
  ASSERT_FALSE(callOperation(host().registry, door, "ChangeDoorState", {}));
  // The second tap does not even sound. The trigger volume, tested further down, differs: it plays
  // the clip on a door that is already open.
  EXPECT_EQ(soundCount("creak"), 1u);
  EXPECT_TRUE(door.open);
}

TEST_F(DoorTest, FurnitureMovedToWhereItStandsArrivesAtOnceAndLosesItsShape) {
  Entity& drawer = entity("Drawer");
  drawer.localPosition = {1, 0, 2};
  drawer.add<CollisionShape>();
  auto& move = drawer.add<NesnelerinHareketi>();
  // The target equals the drawer's present position, so there is no distance to cover and the
  // first frame already counts as the arrival that removes the shape.
  move.ValueX = 1, move.ValueZ = 2;
  move.ChangeDoorState();
  step();
  EXPECT_FALSE(move.once);
  EXPECT_FALSE(hasShape(drawer));
}

TEST_F(DoorTest, FurnitureStepsOneUnitPerSecondAndLandsExactly) {
  Entity& drawer = entity("Drawer");
  drawer.add<CollisionShape>();
  auto& move = drawer.add<NesnelerinHareketi>();
  move.ValueX = 0.5f;
  move.SesKontrol = true;
  audioOn(drawer, clip("slide"));
  move.ChangeDoorState();
  step(15);  // a quarter of a second: a quarter of a unit
  EXPECT_NEAR(drawer.position().x, 0.25f, 1e-4f);
  EXPECT_TRUE(hasShape(drawer));
  // This makes 31 frames, about 0.517 seconds, where 0.5 units need 30. The spare frame would
  // overshoot to about 0.517 units if the last step were not cut to the target, hence the exact
  // comparison below. The shape goes on arrival, not at the start.
  step(16);
  EXPECT_EQ(drawer.position(), Vec3(0.5f, 0, 0));
  EXPECT_FALSE(hasShape(drawer));
  EXPECT_EQ(soundCount("slide"), 1u);
}

TEST_F(DoorTest, FurnitureTurnsToItsEulerAnglesThenLosesItsShape) {
  Entity& lid = entity("Lid");
  lid.add<CollisionShape>();
  auto& move = lid.add<NesnelerinHareketi>();
  move.Eksen = HareketTipi::Donme;
  // With Donme the three values are Euler angles in degrees rather than a position.
  move.ValueX = -80;
  move.ChangeDoorState();
  stepUntil([&] { return !move.once; });
  EXPECT_FALSE(move.once);
  EXPECT_LT(degreesBetween(lid.localRotation, fromEuler({-80, 0, 0})), 0.162f);
  EXPECT_FALSE(hasShape(lid));
}

TEST_F(DoorTest, TrapDoorOpensSlowlySlamsFastAndThenOnlySounds) {
  Entity& e = entity("TrapDoor");
  audioOn(e);
  auto& trap = e.add<HildeKapıyıArkadanKapatıcak>();
  trap.OpenValues = {0, 100, 0};
  trap.CloseValues = {0, 0, 0};
  trap.SesKontrol = true;
  trap.sesler = clips({"open", "slam", "rattle"});
  step();  // start: the door takes its own audio source
  trap.ChangeDoorState();
  EXPECT_EQ(soundCount("open"), 1u);

  // Opening at 1.5 × the rate: f = 0.05 per frame.
  const int opening = stepUntil([&] { return trap.close; });
  EXPECT_FALSE(trap.once);
  EXPECT_LT(degreesBetween(e.localRotation, fromEuler({0, 100, 0})), 0.162f);
  EXPECT_NEAR(opening, 126, 2);  // 100° × 0.95^n below 0.162°

  // Slamming at 10 × the rate: f = 1/3 per frame, a handful of frames.
  const int slamming = stepUntil([&] { return !trap.close; });
  // Each frame leaves 2/3 of the angle: 100° falls to about 0.15° after 16 frames, so 20 leaves
  // some room.
  EXPECT_LE(slamming, 20);
  EXPECT_LT(degreesBetween(e.localRotation, Quat(1, 0, 0, 0)), 0.162f);
  EXPECT_EQ(soundCount("slam"), 1u);

  // Shut for good; every later tap only plays clip 2.
  const Quat shut = e.localRotation;
  trap.ChangeDoorState();
  trap.ChangeDoorState();
  // A full second, long enough for a turn wrongly started by the two taps to show as a changed
  // rotation.
  step(60);
  EXPECT_EQ(e.localRotation, shut);
  EXPECT_EQ(soundCount("rattle"), 2u);
  EXPECT_EQ(soundCount("open"), 1u);
}

TEST_F(DoorTest, TrapDoorSlamSnapsWhenTheFrameIsLongEnough) {
  host().time.maxFrameTime = 1.0f;
  Entity& e = entity("TrapDoor");
  auto& trap = e.add<HildeKapıyıArkadanKapatıcak>();
  trap.OpenValues = {0, 90, 0};
  trap.ChangeDoorState();
  step(1, 0.5f);  // 2 × 0.5 × 1.5 ≥ 1: open in one step
  EXPECT_TRUE(trap.close);
  step(1, 0.05f);  // 2 × 0.05 × 10 = 1: shut in one step
  EXPECT_FALSE(trap.close);
  // CloseValues was not set here, so the door shuts to its unturned rotation.
  EXPECT_LT(degreesBetween(e.localRotation, Quat(1, 0, 0, 0)), 1e-3f);
}

TEST_F(DoorTest, TrapDoorWithFewerClipsKeepsWorkingAndWarns) {
  Entity& e = entity("TrapDoor");
  audioOn(e);
  auto& trap = e.add<HildeKapıyıArkadanKapatıcak>();
  trap.OpenValues = {0, 90, 0};
  trap.SesKontrol = true;
  trap.sesler = clips({"open"});
  step();
  trap.ChangeDoorState();
  stepUntil([&] { return trap.once == false && !trap.close; });
  EXPECT_FALSE(trap.close);
  // The run reaches the slam but has no later tap, so the log is checked for clip 1. The lint
  // below looks at the fields instead and reports clip 2 as well.
  EXPECT_TRUE(host().log.contains("sesler has no clip 1"));
  EXPECT_EQ(lintOf(trap),
            (std::vector<std::string>{"warning: sesler has no clip 1 (slam): that sound is skipped",
                                      "warning: sesler has no clip 2 (later tap): that sound is skipped"}));
}

TEST_F(DoorTest, DoorTriggerOpensItsDoorOnceEvenIfAlreadyOpen) {
  DoorScript& door = plainDoor();
  Entity& zone = entity("Zone");
  auto& shape = zone.add<CollisionShape>();
  shape.isTrigger = true;
  auto& trigger = zone.add<KapıAcmaTrigger>();
  trigger.Kapı = &door.entity();
  // The trigger looks up the door's script from the Kapı entity when it starts, so this step must
  // come before the entry.
  step();
  ASSERT_EQ(trigger.KapıScript, &door);
  door.ChangeDoorState();  // already open by a tap
  Entity& walker = entity("Walker");
  trigger.onBodyEntered(walker);
  EXPECT_TRUE(door.open);
  EXPECT_EQ(soundCount("creak"), 2u);  // the trigger plays even so
  // Losing its shape is what keeps the zone from being entered again.
  EXPECT_FALSE(hasShape(zone));
}

TEST_F(DoorTest, TapAnywhereEnablesTheAnimator) {
  Entity& e = entity("Cellar");
  auto& anim = e.add<Animator>();
  anim.enabled = false;
  e.add<DoorOpenTrigger>().anim = &anim;
  step();
  // Starting the part must leave the animator off; the tap has to be what enables it.
  EXPECT_FALSE(anim.enabled);
  t.tap({5, 5});
  EXPECT_TRUE(anim.enabled);
  EXPECT_TRUE(host().log.contains("asdas"));
}

}  // namespace
}  // namespace gloam::testing
