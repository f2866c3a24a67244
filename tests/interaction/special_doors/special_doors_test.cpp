// The dream doors easing by themselves, the timer that changes seven of them in turn, and
// the keyboard cottage door with its range, prompt and status flip at the end of a movement.
#include "interaction/doors/door_fixture.h"
#include "interaction/special_doors/cottage_door.h"
#include "interaction/special_doors/dream_doors.h"

namespace gloam::testing {
namespace {

// Runs doors on simulated time and checks where their rotation, sound and state end up. A dream
// door eases towards its target by itself and reverses when ChangeDoorState is called; the manager
// makes that change for one door after another as its timer runs. The cottage door looks for a
// tagged player when it starts, shows a prompt while the player is near and moves on the key E.
// Its status changes only at the end of a movement, so prompt and status lag behind the key press.
class DreamDoorTest : public InteractionTest {
 protected:
  DreamOtomatikOzelKapı& door(const std::string& name, float openAngle = 90) {
    Entity& e = entity(name);
    audioOn(e, clip("creak"));
    auto& d = e.add<DreamOtomatikOzelKapı>();
    d.DoorOpenAngle = openAngle;
    return d;
  }
  RasgaleKapıManager& manager(int doors, float interval) {
    auto& m = entity("Manager").add<RasgaleKapıManager>();
    m.DegisiklikZamanAralıgı = interval;
    for (int i = 0; i < doors; ++i) m.Kapılar.push_back(&door("Door" + std::to_string(i)).entity());
    return m;
  }
  // The closed pose is turned 270 degrees about x, and opening adds DoorOpenAngle about y. A door
  // set to 90 therefore ends at {270, 90, 0}.
  static Quat closed() { return fromEuler({270, 0, 0}); }
};

TEST_F(DreamDoorTest, ADoorFirstSettlesClosedSilentlyThenOpensWhenChanged) {
  auto& d = door("Door");
  // Starts the door away from its closed pose, so that settling is a real movement. It makes no
  // sound, because the creak belongs to ChangeDoorState.
  d.entity().setLocalEuler({0, 40, 0});
  run(5);
  EXPECT_TRUE(rotationsEqual(d.entity().localRotation, closed()));
  EXPECT_FALSE(d.Birkez);
  EXPECT_TRUE(sounds().empty());
  d.ChangeDoorState();
  EXPECT_EQ(soundCount("creak"), 1u);
  run(5);
  EXPECT_TRUE(rotationsEqual(d.entity().localRotation, fromEuler({270, 90, 0})));
  EXPECT_FALSE(d.Birkez);
}

TEST_F(DreamDoorTest, AQuickSecondChangeTurnsBackBeforeFullyOpen) {
  auto& d = door("Door");
  // Lets the door settle first, so the angle measured below comes from opening alone.
  run(3);
  d.ChangeDoorState();
  run(0.2);
  const float halfway = degreesBetween(d.entity().localRotation, closed());
  // The bounds show that the door has left its closed pose and is still short of 90 when it is
  // turned back.
  EXPECT_GT(halfway, 5.0f);
  EXPECT_LT(halfway, 85.0f);
  d.ChangeDoorState();
  EXPECT_EQ(soundCount("creak"), 2u);
  EXPECT_FALSE(d.Acik);
  run(5);
  EXPECT_TRUE(rotationsEqual(d.entity().localRotation, closed()));
}

TEST_F(DreamDoorTest, TheManagerChangesOnlyTheFirstSevenDoorsOnePerInterval) {
  auto& m = manager(10, 5);
  std::vector<double> changedAt(10, -1);
  const float dt = 1.0f / 60;
  // The changes fall at 2, 7, 12 and so on, the seventh at 32 seconds. An eighth would be due at
  // 37, so 40 seconds is long enough to show that it does not come.
  for (int i = 1; i <= 60 * 40; ++i) {
    step(1, dt);
    for (int k = 0; k < 10; ++k)
      if (changedAt[k] < 0 && m.Kapılar[k]->get<DreamOtomatikOzelKapı>()->Acik) changedAt[k] = i * dt;
  }
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(changedAt[k], 2.0 + 5.0 * k, 2 * dt) << k;
  for (int k = 7; k < 10; ++k) EXPECT_LT(changedAt[k], 0) << k;
  EXPECT_EQ(m.Index, 7);
}

TEST_F(DreamDoorTest, AFrameLongerThanTheIntervalChangesOneDoorAndRestartsTheCount) {
  auto& m = manager(7, 0.1f);
  step();
  // Puts the count at a known value, so that the next frame alone crosses the interval.
  m.GecenSure = 0;
  // The frame spans three intervals of 0.1 seconds, yet one door changes. The 0.2 seconds left
  // over are dropped, not carried into the next count.
  step(1, 0.3f);
  EXPECT_EQ(m.Index, 1);
  EXPECT_EQ(m.GecenSure, 0.0f);
}

TEST_F(DreamDoorTest, AShortListStopsTheRunWithAWarning) {
  auto& m = manager(2, 1);
  // The third entry has no door component. On reaching it the manager sets Index to 7, the value
  // it has after a full run, so no further change is tried.
  m.Kapılar.push_back(&entity("NotADoor"));
  run(6);
  EXPECT_EQ(m.Index, 7);
  EXPECT_TRUE(host().log.contains("Kapılar has no door"));
  EXPECT_EQ(lintOf(m), (std::vector<std::string>{"warning: Kapılar has no door with DreamOtomatikOzelKapı at 2: the "
                                                 "doors stop changing there"}));
}

TEST_F(DreamDoorTest, NothingChangesWhileTimeIsStopped) {
  auto& m = manager(7, 1);
  host().time.timeScale = 0;
  run(10);
  EXPECT_EQ(m.Index, 0);
}

class CottageDoorTest : public InteractionTest {
 protected:
  // The player is tagged before the first step, because the door searches for the tag when it
  // starts. Each test places the player before that step.
  CottageDoorTest() {
    player = &entity("Player");
    player->tag = "Player";
    Entity& e = entity("Cottage");
    e.localPosition = {0, 0, 0};
    door = &e.add<CottageDoor>();
    door->doorSqueak = clip("squeak");
  }
  // The release comes without a step of its own, so the door sees it in the next frame the test
  // runs.
  void pressE() {
    host().input.keyPressed(Key::E);
    step();
    host().input.keyReleased(Key::E);
  }
  Entity* player = nullptr;
  CottageDoor* door = nullptr;
};

TEST_F(CottageDoorTest, ThePromptShowsBelowTwoUnitsOnly) {
  player->localPosition = {1.9f, 0, 0};
  step();
  EXPECT_TRUE(door->playerInRange);
  EXPECT_TRUE(labelShown("Press E to open"));
  // Exactly two units is already out of range: the comparison is strictly less.
  player->localPosition = {2.0f, 0, 0};
  step();
  EXPECT_FALSE(door->playerInRange);
  EXPECT_TRUE(labels().empty());
  pressE();
  EXPECT_TRUE(sounds().empty());
}

TEST_F(CottageDoorTest, OnePressSqueaksAndOpensTheStatusFlipsOnlyWithinHalfADegree) {
  player->localPosition = {1, 0, 0};
  step();
  pressE();
  EXPECT_EQ(soundCount("squeak"), 1u);
  int frames = 0;
  // The cap of 600 frames, ten seconds, keeps a door that never arrives from hanging the test. The
  // prompt must go on offering to open while the door moves.
  while (!door->doorStatus && frames < 600) {
    EXPECT_TRUE(labelShown("Press E to open"));
    step();
    ++frames;
  }
  ASSERT_TRUE(door->doorStatus);
  EXPECT_GT(frames, 5);
  // The new prompt is read one frame after the status changes.
  step();
  EXPECT_TRUE(labelShown("Press E to close"));
  EXPECT_LE(degreesBetween(door->entity().localRotation, fromEuler({0, 90, 0})), 0.5f);
  EXPECT_FALSE(rotationsEqual(door->entity().localRotation, fromEuler({0, 90, 0})));  // not snapped
}

TEST_F(CottageDoorTest, TwoPressesDuringOneMovementLeaveTheStatusWhereItBegan) {
  player->localPosition = {1, 0, 0};
  step();
  pressE();
  step();
  pressE();
  run(3);
  // The second press comes while doorStatus is still false. The door ends at its open angle with
  // the status unchanged, and each press has made its own squeak.
  EXPECT_FALSE(door->doorStatus);
  EXPECT_LE(degreesBetween(door->entity().localRotation, fromEuler({0, 90, 0})), 0.5f);
  EXPECT_EQ(soundCount("squeak"), 2u);
}

TEST_F(CottageDoorTest, WithoutAPlayerOrOnAStaticEntityTheBehaviourRemovesItself) {
  player->tag = "Untagged";
  // Taken while the component still exists, because door may not be used once the step has removed
  // it.
  Entity& cottage = door->entity();
  step();
  door = nullptr;  // removed at the end of the frame
  EXPECT_TRUE(host().log.contains("No player tag found in scene! Continuing without interactions.."));
  EXPECT_EQ(cottage.get<CottageDoor>(), nullptr);

  // With a player present again, the static flag is the only reason left for the removal.
  player->tag = "Player";
  Entity& fixed = entity("Fixed");
  fixed.isStatic = true;
  fixed.add<CottageDoor>();
  step();
  EXPECT_EQ(fixed.get<CottageDoor>(), nullptr);
}

TEST(CottageDoorPrompt, RectangleOnAFullHdScreen) {
  EXPECT_EQ(CottageDoor::promptRect(1920, 1080), (Rect{860, 528, 100, 25}));
  // Halves are whole numbers: 1281 / 2 is 640, less 100 gives 540; 721 / 2 is 360, less 12 gives
  // 348. The prompt thus ends at the centre line of the screen.
  EXPECT_EQ(CottageDoor::promptRect(1281, 721), (Rect{540, 348, 100, 25}));
}

}  // namespace
}  // namespace gloam::testing
