// The growing blur and its delayed start, the two-button toggle and the death menu's stop.
#include <gtest/gtest.h>

#include "host/render/render_parts.h"
#include "menus/pause/blur.h"
#include "menus/pause/screen_helpers.h"
#include "support/test_host.h"

namespace gloam {
namespace {

using testing::TestHost;

// Builds the camera under an inactive root, so nothing starts while the fields are still being
// filled in. The blur is switched off by hand and handed to the delay component, and activating
// the root comes last; after that the blur can only come on when the delay enables it.
struct BlurCamera {
  explicit BlurCamera(TestHost& t, float sure) {
    Entity& root = t.entity("Root");
    root.setActive(false);
    Entity& camera = t.entity("Camera", &root);
    effect = &camera.add<BlurEffect>();
    blur = &camera.add<Blur2>();
    blur->setEnabled(false);
    Entity& starter = t.entity("BlurStarter", &root);
    delay = &starter.add<BlurIcın>();
    delay->Sure = sure;
    delay->Blur = blur;
    root.setActive(true);
  }
  BlurEffect* effect = nullptr;
  Blur2* blur = nullptr;
  BlurIcın* delay = nullptr;
};

TEST(Blur, ZeroDelayStartsAfterOneFrameAndDeepensWithoutLimit) {
  TestHost t;
  BlurCamera cam(t, 0);
  EXPECT_FALSE(cam.effect->enabled);
  // Frame 1 starts the wait of 0 s, frame 2 ends it (a sequence never resumes in the frame it
  // waited in) and enables the blur, which starts in frame 3.
  t.step(2);
  ASSERT_TRUE(cam.blur->enabled());
  t.step();
  EXPECT_TRUE(cam.blur->Basla);
  EXPECT_TRUE(cam.effect->enabled);
  // The start value is read here rather than assumed, so the check covers growth alone: 100 frames
  // at 0.2 each add 20. The tolerance absorbs the rounding of repeated float additions.
  const float before = cam.effect->iterations;
  t.step(100);
  EXPECT_NEAR(cam.effect->iterations, before + 100 * 0.2f, 1e-3);
  EXPECT_FLOAT_EQ(cam.effect->blurSpread, 0.6f);
}

TEST(Blur, DelayWaitsScaledTime) {
  TestHost t;
  BlurCamera cam(t, 1.0f);
  // Half a second counts, the 2 s at scale 0 add nothing, and the last 0.6 s bring the total to
  // 1.1 s, just past the delay of 1 s.
  t.run(0.5);
  t->time.timeScale = 0;
  t.run(2.0);
  EXPECT_FALSE(cam.blur->enabled()) << "the delay stands still while time is stopped";
  t->time.timeScale = 1;
  t.run(0.6);
  EXPECT_TRUE(cam.blur->enabled());
  EXPECT_TRUE(cam.effect->enabled);
}

TEST(Blur, WithoutAnEffectOrWithAnUnknownShaderItTurnsItselfOff) {
  TestHost t;
  Entity& bare = t.entity("Bare");
  auto& noEffect = bare.add<Blur2>();
  Entity& other = t.entity("Other");
  auto& effect = other.add<BlurEffect>();
  // Inactive while the shader name is changed, so the blur meets the unknown name when it starts
  // and not its default.
  other.setActive(false);
  auto& unknown = other.add<Blur2>();
  unknown.blurShader = "something else";
  other.setActive(true);
  t.step(2);
  EXPECT_FALSE(noEffect.enabled());
  EXPECT_FALSE(unknown.enabled());
  EXPECT_FALSE(effect.enabled);
  EXPECT_EQ(effect.iterations, 0.0f);
}

TEST(Blur, DisablingTheBlurHidesTheEffect) {
  TestHost t;
  BlurCamera cam(t, 0);
  t.step(3);
  cam.blur->setEnabled(false);
  EXPECT_FALSE(cam.effect->enabled);
  const float held = cam.effect->iterations;
  t.step(5);
  EXPECT_EQ(cam.effect->iterations, held);
}

TEST(ButtonsInactive, CheckTogglesBothButtons) {
  TestHost t;
  auto& toggle = t.entity("Toggle").add<ButtonsInactive>();
  // Both objects start active and the first check hides them, so the toggle has to begin with
  // Active true.
  toggle.btn1 = &t.entity("A");
  toggle.btn2 = &t.entity("B");
  toggle.check();
  EXPECT_FALSE(toggle.Active);
  EXPECT_FALSE(toggle.btn1->activeSelf());
  EXPECT_FALSE(toggle.btn2->activeSelf());
  toggle.check();
  EXPECT_TRUE(toggle.Active);
  EXPECT_TRUE(toggle.btn1->activeSelf());
  EXPECT_TRUE(toggle.btn2->activeSelf());
}

TEST(DeadMenuTimeStop, StopsTimeWhenTheDeathMenuFirstShows) {
  TestHost t;
  Entity& deathMenu = t.entity("DeathMenu");
  // Hidden before the component is added, so the first frame passes without stopping time.
  deathMenu.setActive(false);
  deathMenu.add<DeadMenuTimeStop>();
  t.step();
  EXPECT_EQ(t->time.timeScale, 1.0f);
  deathMenu.setActive(true);
  t.step();
  EXPECT_EQ(t->time.timeScale, 0.0f);
}

}  // namespace
}  // namespace gloam
