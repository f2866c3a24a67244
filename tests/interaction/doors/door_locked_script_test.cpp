// The passage door: the lock decided before the first frame, the empty key name, refusals,
// the refusal line's 8 seconds and the hand-over to the loading panel while it turns.
#include "interaction/doors/door_locked_script.h"

#include "core/progress.h"
#include "interaction/doors/door_fixture.h"

namespace gloam::testing {
namespace {

// Checks a door whose lock comes from a stored progress key. passageDoor builds the door, its two
// screens and its clips without running a frame, so a test can still change fields; the first
// step() then decides the lock and the refusal line. ChangeDoorState either starts the turn, which
// also shows the screens and may store a start position, or refuses with a sound and a timed line.
// The store outlives loadScene, so a key set in one scene load counts in the next.
class LockedDoorTest : public InteractionTest {
 protected:
  LockedDoorTest() {
    host().texts.setTable("EN", {{"Subtitle11", "It will not open."}, {"Subtitle12", "Locked from the other side."}});
    host().texts.switchLanguage("EN");
  }
  // Call it again after each loadScene, so that genel and loading point at entities of the current
  // scene. Both screens begin hidden, so finding them active later shows that the door did it.
  // Clip 0 is the opening sound, clip 1 the refusal.
  DoorLockedScript& passageDoor(const std::string& keyName, int doorIndex = 0) {
    genel = &entity("Genel");
    genel->setActive(false);
    loading = &entity("Loading");
    loading->setActive(false);
    Entity& e = entity("PassageDoor");
    audioOn(e);
    auto& door = e.add<DoorLockedScript>();
    door.ProgressKeyName = keyName;
    door.DoorIndex = doorIndex;
    door.sesler = clips({"unlock", "locked"});
    door.GenelScreen = genel;
    door.LoadingScreen = loading;
    return door;
  }
  Entity* genel = nullptr;
  Entity* loading = nullptr;
};

TEST_F(LockedDoorTest, TheLockIsDecidedAtStartOnly) {
  DoorLockedScript& door = passageDoor("DownStairsKey", 1);
  step();
  EXPECT_TRUE(door.Locked);
  EXPECT_EQ(door.TipText, "It will not open.");
  store().setInt("DownStairsKey", 1);  // the key taken in the same scene load
  door.ChangeDoorState();
  // Half a second of frames gives a second look at the key, or a turn, time to show; neither may
  // happen.
  step(30);
  EXPECT_TRUE(door.Locked);
  EXPECT_FALSE(door.open);
  EXPECT_EQ(soundCount("locked"), 1u);
  EXPECT_FALSE(loading->activeSelf());

  loadScene(1);  // loaded again: now it opens
  DoorLockedScript& again = passageDoor("DownStairsKey", 1);
  step();
  EXPECT_FALSE(again.Locked);
  again.ChangeDoorState();
  EXPECT_TRUE(again.open);
  EXPECT_EQ(soundCount("unlock"), 1u);
}

TEST_F(LockedDoorTest, AnEmptyKeyNameIsNeverLockedAndLeavesTheEmptyKeySet) {
  DoorLockedScript& door = passageDoor("");
  step();
  EXPECT_FALSE(door.Locked);
  EXPECT_EQ(store().getInt(""), 1);
}

TEST_F(LockedDoorTest, RefusalLinesByDoorIndex) {
  struct Case {
    int doorIndex;
    std::string authored, shown;
  };
  for (const Case& c : {Case{1, "", "It will not open."}, Case{2, "", "Locked from the other side."},
                        Case{5, "Authored line", "Authored line"}, Case{0, "", ""}}) {
    loadScene(1);
    DoorLockedScript& door = passageDoor("ExitKey", c.doorIndex);
    door.TipText = c.authored;
    step();
    EXPECT_EQ(door.TipText, c.shown) << c.doorIndex;
  }
}

TEST_F(LockedDoorTest, TappingAnOpenDoorRefuses) {
  store().setInt("ExitKey", 1);
  DoorLockedScript& door = passageDoor("ExitKey");
  step();
  door.ChangeDoorState();
  // The first call has opened the door, so this one plays clip 1 and shows the line instead of
  // turning it back.
  door.ChangeDoorState();
  EXPECT_EQ(soundCount("unlock"), 1u);
  EXPECT_EQ(soundCount("locked"), 1u);
  EXPECT_TRUE(door.TipTextOpen);
}

TEST_F(LockedDoorTest, TheRefusalLineShowsForEightSeconds) {
  DoorLockedScript& door = passageDoor("DownStairsKey", 1);
  step();
  door.ChangeDoorState();
  step();
  EXPECT_TRUE(labelShown("It will not open."));
  // With the frame above this makes about 7.92 seconds, just short of 8; the next 0.2 pass it.
  run(7.9);
  EXPECT_TRUE(labelShown("It will not open."));
  run(0.2);
  EXPECT_FALSE(door.TipTextOpen);
  EXPECT_FALSE(labelShown("It will not open."));
}

TEST_F(LockedDoorTest, OpeningHandsOverInEveryFrameOfTheTurn) {
  struct Case {
    int doorIndex, startPosition;
  };
  for (Case c : {Case{3, 1}, Case{4, 2}, Case{0, 0}}) {
    loadScene(1);
    // The store carries over between cases. Without this reset, door index 0, which writes no
    // start position, would still read the 2 left by index 4.
    store().setInt("StartPositionIndex", 0);
    store().setInt("DownStairsKey", 1);
    DoorLockedScript& door = passageDoor("DownStairsKey", c.doorIndex);
    step();
    door.ChangeDoorState();
    step();
    EXPECT_EQ(store().getInt("StartPositionIndex"), c.startPosition) << c.doorIndex;
    EXPECT_TRUE(genel->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    // Something else hides the loading panel: the next frame of the turn brings it back.
    loading->setActive(false);
    step();
    EXPECT_TRUE(loading->activeSelf());
  }
}

TEST_F(LockedDoorTest, TurnsToTheLockedDoorsOwnEulerAngles) {
  store().setInt("ExitKey", 1);
  DoorLockedScript& door = passageDoor("ExitKey");
  step();
  door.ChangeDoorState();
  stepUntil([&] { return !door.once; });
  EXPECT_LT(degreesBetween(door.entity().localRotation, fromEuler({270, 270, 0})), 0.162f);
}

TEST_F(LockedDoorTest, AnOpenAngleChangedMidTurnBecomesTheNewTarget) {
  store().setInt("ExitKey", 1);
  DoorLockedScript& door = passageDoor("ExitKey");
  step();
  door.ChangeDoorState();
  step(20);
  // The open angle is the y part of the target while x stays at 270, so the turn must now end at
  // {270, 90, 0}.
  door.DoorOpenAngle = 90;
  stepUntil([&] { return !door.once; });
  EXPECT_LT(degreesBetween(door.entity().localRotation, fromEuler({270, 90, 0})), 0.2f);
}

TEST_F(LockedDoorTest, MissingClipsAreSkippedWithAWarning) {
  DoorLockedScript& door = passageDoor("DownStairsKey");
  door.sesler.clear();
  step();
  door.ChangeDoorState();
  EXPECT_TRUE(door.TipTextOpen);
  EXPECT_TRUE(host().log.contains("sesler has no clip 1"));
  EXPECT_EQ(lintOf(door).size(), 2u);
}

}  // namespace
}  // namespace gloam::testing
