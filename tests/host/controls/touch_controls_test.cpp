// Touch controls on a 1280×720 screen: the joystick's axis from the touch offset, movement
// buttons, the look pad's drag × speed, hidden (zero-scaled) controls, and touches that
// land on other UI with and without UI compatibility.
#include "host/controls/touch_controls.h"

#include <gtest/gtest.h>

#include "host/ui/ui.h"
#include "support/test_host.h"

namespace gloam {
namespace {

using testing::TestHost;

constexpr float kTol = 1e-4f;

class TouchControlsOnScreen : public ::testing::Test {
 protected:
  // Builds the canvas, the controls and one button that is not a control. The order matters:
  // control() parents its entity to controls, so that pointer must be set first.
  TouchControlsOnScreen() {
    Entity& canvas = h.entity("Canvas");
    canvas.add<Canvas>();
    controls = &h.entity("Controls", &canvas);
    root = &controls->add<TouchControls>();
    // Anchors from 0 to 1 with no offsets stretch the set over the whole canvas, so the children's
    // offsets can be read as screen pixels.
    place(*controls, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    joystick = &control<VirtualJoystick>("MobileJoystick", {100, 400}, {300, 600});  // centre (200, 500), radius 100
    forward = &control<MoveButton>("Forward", {400, 500}, {500, 600});
    look = &control<LookPad>("TouchPad", {640, 0}, {1280, 720});
    // A child of the canvas and not of the controls, lying within the look pad's rectangle, so one
    // touch can land on both.
    Entity& pause = h.entity("SettingsButton", &canvas);
    pause.add<UiButton>();
    place(pause, {0, 0}, {0, 0}, {1000, 100}, {1100, 200});
  }

  static void place(Entity& e, Vec2 aMin, Vec2 aMax, Vec2 oMin, Vec2 oMax) {
    auto& rt = e.add<RectTransform>();
    rt.anchorMin = aMin, rt.anchorMax = aMax, rt.offsetMin = oMin, rt.offsetMax = oMax;
  }
  // Both anchors sit at the parent's origin, so from and to are the corners of the control's
  // rectangle in pixels.
  template <class T>
  T& control(const char* name, Vec2 from, Vec2 to) {
    Entity& e = h.entity(name, controls);
    place(e, {0, 0}, {0, 0}, from, to);
    return e.add<T>();
  }

  // Each of these helpers queues one pointer event and runs one frame, so the axes can be read as
  // soon as it returns.
  void down(Vec2 p) {
    h->input.pointerDownAt(p);
    h.step();
  }
  void moveTo(Vec2 p) {
    h->input.pointerMoveTo(p);
    h.step();
  }
  void up() {
    // Released where the pointer already is, so lifting the finger adds no drag.
    h->input.pointerUpAt(h->input.pointerPosition());
    h.step();
  }
  Vec2 move() const { return h.host->input.moveAxis(); }
  Vec2 lookAxis() const { return h.host->input.lookAxis(); }

  TestHost h{1280, 720};
  Entity* controls = nullptr;
  TouchControls* root = nullptr;
  VirtualJoystick* joystick = nullptr;
  MoveButton* forward = nullptr;
  LookPad* look = nullptr;
};

TEST_F(TouchControlsOnScreen, TheJoystickAxisIsTheOffsetOverTheRadius) {
  // 50 px right of the centre over a radius of 100 gives 0.5.
  down({250, 500});
  EXPECT_NEAR(move().x, 0.5f, kTol);
  EXPECT_NEAR(move().y, 0.0f, kTol);
  moveTo({200, 450});
  EXPECT_NEAR(move().x, 0.0f, kTol);
  EXPECT_NEAR(move().y, 0.5f, kTol) << "up on the screen is forward";
  // 300 px above the centre would be 3.0; the length is limited to 1.
  moveTo({200, 200});
  EXPECT_NEAR(move().y, 1.0f, kTol) << "a touch dragged out of the pad keeps it, at full length";
  up();
  EXPECT_EQ(move(), Vec2(0, 0));
  EXPECT_EQ(joystick->axis, Vec2(0, 0));
}

TEST_F(TouchControlsOnScreen, ATouchThatBeganElsewhereDoesNotMoveTheJoystick) {
  // This point is outside every control. The move then ends where a touch begun on the joystick
  // would read 0.5.
  down({50, 50});
  moveTo({250, 500});
  EXPECT_EQ(move(), Vec2(0, 0));
}

TEST_F(TouchControlsOnScreen, AMovementButtonAddsItsDirectionWhileHeld) {
  // The direction comes from this field and not from the entity's name, so the button called
  // Forward moves left here.
  forward->direction = {-1, 0};
  down({450, 550});
  // Holding for more frames must not add up: the axis stays at -1.
  h.step(5);
  EXPECT_EQ(move(), Vec2(-1, 0));
  up();
  EXPECT_EQ(move(), Vec2(0, 0));
}

TEST_F(TouchControlsOnScreen, TheLookPadTurnsByDragTimesSpeedPerAxis) {
  struct Case {
    float speedX, speedY;
    Vec2 drag, axis;
  };
  // Both axes divide by the screen's height. In the second row 36 / 720 × 20 is 1, and -18 / 720 ×
  // 40 is -1, turned to 1 because screen y grows downwards.
  const Case cases[] = {
      {35, 35, {36, 0}, {1.75f, 0}},  // 36 px of 720 is 0.05 screen heights
      {20, 40, {36, -18}, {1, 1}},    // dragging up looks up
      {60, 10, {-72, 72}, {-6, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speedX);
    look->speedX = c.speedX;
    look->speedY = c.speedY;
    down({900, 360});
    EXPECT_EQ(lookAxis(), Vec2(0, 0)) << "the first frame of a touch has no drag";
    moveTo(Vec2(900, 360) + c.drag);
    EXPECT_NEAR(lookAxis().x, c.axis.x, 1e-3f);
    EXPECT_NEAR(lookAxis().y, c.axis.y, 1e-3f);
    h.step();
    EXPECT_EQ(lookAxis(), Vec2(0, 0)) << "a finger held still does not turn";
    // Lifting ends the touch, so the next case starts again with a frame that has no drag.
    up();
  }
}

TEST_F(TouchControlsOnScreen, ZeroScaledControlsAreHiddenAndUntouchable) {
  joystick->entity().localScale = {0, 0, 0};
  EXPECT_FALSE(ui::visible(joystick->entity()));
  down({250, 500});
  EXPECT_EQ(move(), Vec2(0, 0));
  up();
  joystick->entity().localScale = {1, 1, 1};  // scale also sizes the rect: keep it plain
  controls->localScale = {0, 0, 0};           // the whole set, as the delayed controls start
  // The pad's own scale is still 1, so only its parent's zero scale can hide it. The 36 px drag
  // would otherwise turn the view.
  down({900, 360});
  moveTo({936, 360});
  EXPECT_EQ(lookAxis(), Vec2(0, 0));
  up();
  controls->localScale = {1, 1, 1};
  down({250, 500});
  EXPECT_NEAR(move().x, 0.5f, kTol);
}

TEST_F(TouchControlsOnScreen, HidingAControlMidTouchReleasesIt) {
  down({250, 500});
  joystick->entity().localScale = {0, 0, 0};
  // The finger is never lifted; the step alone has to notice the hidden control and drop the
  // touch.
  h.step();
  EXPECT_EQ(move(), Vec2(0, 0));
  EXPECT_FALSE(joystick->holding());
}

TEST_F(TouchControlsOnScreen, TouchesOnOtherUiCountOnlyWithUiCompatibility) {
  for (bool compatible : {false, true}) {
    SCOPED_TRACE(compatible);
    root->uiCompatible = compatible;
    down({1050, 150});  // the settings button, inside the look pad
    moveTo({1086, 150});
    // The same 36 px drag is made in both rounds, so the flag alone decides whether the pad turns.
    EXPECT_EQ(lookAxis().x != 0, compatible);
    up();
  }
}

TEST_F(TouchControlsOnScreen, AControlMarksThePointerAsTakenByUi) {
  down({250, 500});
  EXPECT_TRUE(h->input.pointerOverUi);
}

}  // namespace
}  // namespace gloam
