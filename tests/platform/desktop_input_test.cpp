// The desktop's input rules that need no window: when the pointer is captured for mouse
// look, how mouse motion becomes a look rate, and how sound fades with distance.
#include <gtest/gtest.h>

#include "host/controls/touch_controls.h"
#include "host/physics/character_body.h"
#include "platform/input_rules.h"
#include "platform/sdl_audio.h"
#include "support/test_host.h"

namespace gloam {
namespace {

TEST(DesktopInput, PointerIsCapturedOnlyWhilePlayingAChapter) {
  testing::TestHost t;
  t->scenes.setBuildList({{0, "menu", "scenes/menu.json"}, {1, "chapter", "scenes/chapter.json"}});
  // The empty start scene counts as no chapter: nothing to walk.
  EXPECT_FALSE(capturesPointer(*t));
  t.entity("Player").add<CharacterBody>();
  EXPECT_TRUE(capturesPointer(*t)) << "a character body outside the menu";
  t->time.timeScale = 0;
  EXPECT_FALSE(capturesPointer(*t)) << "a panel stopped time";
}

TEST(DesktopInput, MouseDegreesTurnIntoTheLookRateOfOneFrame) {
  // 12 degrees in one 1/60 s frame at 120 degrees per second of full axis.
  Vec2 look = lookForDegrees({12, -6}, 120, 1.0f / 60);
  EXPECT_NEAR(look.x * 120 / 60, 12, 1e-4);
  EXPECT_NEAR(look.y * 120 / 60, -6, 1e-4);
  EXPECT_EQ(lookForDegrees({5, 5}, 120, 0), Vec2(0, 0));
}

// The stored sensitivity reaches the mouse and the stick through the look pad; a full turn
// takes 800 to 2000 px over the slider's range, and values outside it are held to its ends.
TEST(DesktopInput, MouseAndStickFollowTheLookPadSensitivity) {
  struct Case {
    float sensitivity, pixelsPerTurn, stick;
  } cases[] = {{10, 2000, 0.5f}, {35, 1142.86f, 1}, {60, 800, 1.5f}, {0, 2000, 0.5f}, {90, 800, 1.5f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(360 / mouseDegreesPerPixel(c.sensitivity), c.pixelsPerTurn, 0.5f) << c.sensitivity;
    EXPECT_NEAR(stickLookScale(c.sensitivity), c.stick, 1e-5) << c.sensitivity;
  }
  testing::TestHost t;
  EXPECT_EQ(lookSensitivity(*t), kDefaultLookSensitivity) << "no look pad";
  Entity& pad = t.entity("TouchPad");
  auto& look = pad.add<LookPad>();
  look.speedX = 48;
  EXPECT_EQ(lookSensitivity(*t), 48);
  look.speedX = 0;
  EXPECT_EQ(lookSensitivity(*t), kDefaultLookSensitivity) << "a pad never set";
}

TEST(SdlAudio, SoundFadesLinearlyFromOneToThirtyUnits) {
  struct Case {
    float distance, gain;
  } cases[] = {{0, 1}, {1, 1}, {15.5f, 0.5f}, {30, 0}, {100, 0}};
  for (const Case& c : cases) EXPECT_NEAR(distanceGain(c.distance), c.gain, 1e-5) << c.distance;
}

}  // namespace
}  // namespace gloam
