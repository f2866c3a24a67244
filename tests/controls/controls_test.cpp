// The control behaviours: controls that appear late, the intro camera rides with their time
// windows, the touch controls' UI compatibility switch and footsteps on every 30th call.
#include "ads/ad_facade.h"
#include "controls/delayed_controls.h"
#include "controls/footsteps.h"
#include "controls/intro_rides.h"
#include "controls/ui_compatibility.h"
#include "host/animation/animator.h"
#include "host/controls/touch_controls.h"
#include "host/render/render_parts.h"
#include "host/ui/ui.h"
#include "interaction/doors/door_fixture.h"

namespace gloam::testing {
namespace {

using ControlsTest = InteractionTest;

TEST_F(ControlsTest, JoystickActiveHidesTheControlsForThirtyFourAndAHalfSecondsOfGameTime) {
  Entity& background = entity("BackGround");
  Entity& joystick = entity("MobileJoystick");
  Entity& pad = entity("TurnAndLookTouchpad");
  Entity& hands = entity("Hands");
  // Only `hand` is wired; the other three are never passed to the behaviour, so their entity names
  // have to stay as they are.
  entity("Delay").add<JoystickActive>().hand = &hands;
  step();
  EXPECT_EQ(joystick.localScale, Vec3(0, 0, 0));
  EXPECT_FALSE(hands.activeSelf());
  host().time.timeScale = 0;  // a pause stretches the delay
  run(40);
  EXPECT_EQ(pad.localScale, Vec3(0, 0, 0));
  host().time.timeScale = 1;
  // Together with the next run this brackets 34.5: still hidden after about 34.3 seconds of game
  // time, shown after about 34.6. The 40 paused seconds add nothing.
  run(34.3);
  EXPECT_EQ(background.localScale, Vec3(0, 0, 0));
  run(0.3);
  EXPECT_EQ(background.localScale, Vec3(3, 3, 3));
  EXPECT_EQ(joystick.localScale, Vec3(1.5f, 1.5f, 1.5f));
  EXPECT_EQ(pad.localScale, Vec3(1, 1, 1));
  EXPECT_TRUE(hands.activeSelf());
  hands.setActive(false);  // shown again in every later frame
  step();
  EXPECT_TRUE(hands.activeSelf());
}

TEST_F(ControlsTest, AHiddenJoystickTakesNoTouch) {
  Entity& canvas = entity("Canvas");
  canvas.add<Canvas>();
  Entity& joystick = entity("MobileJoystick", &canvas);
  // The anchors stretch the joystick over its whole canvas, so the press at (1000, 200) would land
  // on it if its scale were not zero.
  auto& rect = joystick.add<RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.offsetMin = {0, 0};
  rect.offsetMax = {0, 0};
  auto& stick = joystick.add<VirtualJoystick>();
  entity("Delay").add<JoystickActive>();
  step();
  host().input.pointerDownAt({1000, 200});
  step();
  EXPECT_FALSE(stick.holding());
  // The first press is released so that the second one is a new press, not a finger already down.
  host().input.pointerUpAt({1000, 200});
  run(34.6);
  host().input.pointerDownAt({1000, 200});
  step();
  EXPECT_TRUE(stick.holding());
}

TEST_F(ControlsTest, JoystickCreateShowsBothJoysticksAndTheHandsAfterItsDelay) {
  Entity& left = entity("Left");
  Entity& right = entity("Right");
  Entity& hands = entity("Hands");
  auto& c = entity("Delay").add<JoystickCreate>();
  c.JoystickLeft = &left;
  c.JoystickRight = &right;
  c.Hands = &hands;
  c.countdown = 2;
  step();
  EXPECT_EQ(left.localScale, Vec3(0, 0, 0));
  EXPECT_FALSE(hands.activeSelf());
  run(2.1);
  EXPECT_EQ(left.localScale, Vec3(1, 1, 1));
  EXPECT_EQ(right.localScale, Vec3(1, 1, 1));
  EXPECT_TRUE(hands.activeSelf());
}

class RideTest : public InteractionTest {
 protected:
  RideTest() {
    freeCam = &entity("FreeCam").add<Camera>();
    fixedCam = &entity("FixedCam").add<Camera>();
    fixedCam->enabled = false;
  }
  Camera* freeCam = nullptr;
  Camera* fixedCam = nullptr;
};

// run() is given real seconds and the ride sets timeScale to 1.2, so dividing by 1.2 states each
// span in game seconds: 6.9 is just before the switch, 7.1 just after it, and 10.15 past the end
// of the ten-second timer.
TEST_F(RideTest, ARideOfTenSecondsRunsFastSwitchesCamerasAtSevenAndLoadsTheNextSceneOneLater) {
  // Gives the ride's next scene an existing file to load under the name checked below.
  host().scenes.setBuildList({{1, "1-ilk map devamı", "scenes/test-lights.json"}});
  auto& ride = entity("Ride").add<CameraFreeLook>();
  ride.timer = 10;
  ride.FreeCam = freeCam;
  ride.FixedCam = fixedCam;
  ride.CarAnim = &entity("Car").add<Animator>();
  ride.Reklamlar = &entity("Ads").add<TumReklamlarınKombini>();
  step();
  EXPECT_FLOAT_EQ(host().time.timeScale, 1.2f);
  run(6.9 / 1.2);
  EXPECT_TRUE(freeCam->enabled);
  run(0.2 / 1.2);
  EXPECT_FALSE(freeCam->enabled);
  EXPECT_TRUE(fixedCam->enabled);
  EXPECT_EQ(host().scenes.currentName(), "scene 1");
  run(3.05 / 1.2);
  EXPECT_EQ(host().scenes.currentName(), "1-ilk map devamı");
  EXPECT_EQ(host().time.timeScale, 1.0f);
}

TEST_F(RideTest, AFrameThatJumpsTheEndingWindowSkipsTheEnding) {
  auto& ride = entity("Ride").add<CameraFreeLook>();
  ride.timer = 0.1f;
  step();
  // Overrides the ride's own time scale. One 0.2 second step is then 2 game seconds and takes the
  // timer from about 0.1 to about −1.9, past the window in a single frame. The scale still being
  // 10 shows that the ending did not reset it.
  host().time.timeScale = 10;
  step(1, 0.2f);  // two seconds of game time in one frame
  EXPECT_EQ(host().time.timeScale, 10.0f);
  EXPECT_LT(ride.timer, -1.0f);
  EXPECT_FALSE(host().log.contains("1-ilk map"));
}

TEST_F(RideTest, TheVariantEnablesTheFreeCameraLateThenTheFixedOneAndRaisesTheSplash) {
  Entity& splash = entity("Splash");
  splash.setActive(false);
  freeCam->enabled = false;
  auto& ride = entity("Ride").add<CameraFreeLook2>();
  ride.timer = 52;
  ride.FreeCam = freeCam;
  ride.FixedCam = fixedCam;
  ride.SplashScreen = &splash;
  step();
  EXPECT_FALSE(freeCam->enabled);
  // From 52 the timer falls to about 50.4.
  run(1.6 / 1.2);
  EXPECT_TRUE(freeCam->enabled);
  // Jumps over most of the ride. One more step brings the switch to the fixed camera, and 4.0 game
  // seconds later the timer is near −0.5, where the splash is up.
  ride.timer = 3.5f;
  step();
  EXPECT_FALSE(freeCam->enabled);
  EXPECT_TRUE(fixedCam->enabled);
  EXPECT_FALSE(splash.activeSelf());
  run(4.0 / 1.2);
  EXPECT_TRUE(splash.activeSelf());
  EXPECT_EQ(host().time.timeScale, 1.0f);
}

TEST_F(ControlsTest, UiCompatibilityReachesEveryTouchControlsRoot) {
  auto& a = entity("Controls").add<TouchControls>();
  auto& b = entity("More").add<TouchControls>();
  // The switch is given no reference to either root, so it must find both by itself.
  auto& sw = entity("Switch").add<UICompatibility>();
  sw.SetCompatibility(1);
  EXPECT_TRUE(a.uiCompatible);
  EXPECT_TRUE(b.uiCompatible);
  sw.SetCompatibility(0);
  EXPECT_FALSE(a.uiCompatible);
}

class FootstepTest : public InteractionTest {
 protected:
  FootstepTest() {
    Entity& e = entity("Feet");
    audioOn(e);
    steps = &e.add<FootStepSound>();
    steps->m_FootstepSounds = clips({"step0", "step1", "step2", "step3"});
    step();
  }
  FootStepSound* steps = nullptr;
};

TEST_F(FootstepTest, EveryThirtiethCallPlaysAClipOtherThanTheLastOne) {
  for (int i = 0; i < 29; ++i) steps->FootStepSound_();
  EXPECT_TRUE(sounds().empty());
  const AudioClip* first = steps->m_FootstepSounds[0];
  // The thirtieth call draws from the positions after 0 and moves the drawn clip to position 0,
  // which keeps it out of the next draw.
  steps->FootStepSound_();
  ASSERT_EQ(sounds().size(), 1u);
  EXPECT_NE(sounds()[0], first->name);                       // position 0 is never drawn
  EXPECT_EQ(sounds()[0], steps->m_FootstepSounds[0]->name);  // the clip played moved there
  EXPECT_EQ(steps->timer, 0);
  // Repeated because a single round could avoid the last clip by chance. Round 0 ends with 2
  // sounds, hence round + 2.
  for (int round = 0; round < 20; ++round) {
    const std::string last = sounds().back();
    for (int i = 0; i < 30; ++i) steps->FootStepSound_();
    ASSERT_EQ(sounds().size(), static_cast<std::size_t>(round + 2));
    EXPECT_NE(sounds().back(), last);
  }
}

TEST_F(FootstepTest, FewerThanTwoClipsStaySilent) {
  // One clip leaves nothing besides position 0 to draw from.
  steps->m_FootstepSounds.resize(1);
  for (int i = 0; i < 30; ++i) steps->FootStepSound_();
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(lintOf(*steps),
            (std::vector<std::string>{"warning: m_FootstepSounds holds fewer than two clips: the steps are silent"}));
}

}  // namespace
}  // namespace gloam::testing
