#include "host/math/math.h"

#include <gtest/gtest.h>

namespace gloam {
namespace {

TEST(Euler, AppliesZThenXThenY) {
  // z 90 turns x onto y; x 90 then turns y onto z; y 90 then turns z onto x.
  const Vec3 v = fromEuler({90, 90, 90}) * Vec3(1, 0, 0);
  EXPECT_NEAR(v.x, 1, 1e-5);
  EXPECT_NEAR(v.y, 0, 1e-5);
  EXPECT_NEAR(v.z, 0, 1e-5);
  // A different order would land elsewhere: y first would send x to -z.
  const Vec3 w = fromEuler({0, 90, 0}) * Vec3(1, 0, 0);
  EXPECT_NEAR(w.z, -1, 1e-5);
}

TEST(Euler, RoundTripsOutsideGimbalLock) {
  const Vec3 cases[] = {{10, 20, 30}, {-45, 270, 0}, {0, 180, 0}, {80, 5, 355}};
  for (const Vec3& e : cases)
    EXPECT_TRUE(rotationsEqual(fromEuler(toEuler(fromEuler(e))), fromEuler(e))) << e.x << " " << e.y << " " << e.z;
}

TEST(Equality, RotationToleranceIsTheQuaternionDot) {
  const Quat q = fromEuler({0, 90, 0});
  EXPECT_TRUE(rotationsEqual(q, -q));  // the same rotation
  EXPECT_TRUE(rotationsEqual(q, fromEuler({0, 90.05f, 0})));
  EXPECT_FALSE(rotationsEqual(q, fromEuler({0, 90.2f, 0})));
}

TEST(Equality, PositionsUseSquaredDistance) {
  EXPECT_TRUE(positionsEqual({1, 2, 3}, {1, 2, 3.000009f}));
  EXPECT_FALSE(positionsEqual({1, 2, 3}, {1, 2, 3.00002f}));
  EXPECT_TRUE(colorsEqual({1, 0, 0, 1}, {1, 0, 0, 1}));
  EXPECT_FALSE(colorsEqual({1, 0, 0, 1}, {1, 0.001f, 0, 1}));
}

TEST(LookRotation, ForwardAlongVectorUpNearWorldUp) {
  const Quat q = lookRotation({1, 0, 0});
  const Vec3 f = q * kForward, u = q * kWorldUp;
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(u.y, 1, 1e-5);
  const Vec3 straightUp = lookRotation({0, 1, 0}) * kForward;  // degenerate up
  EXPECT_NEAR(straightUp.y, 1, 1e-5);
  EXPECT_TRUE(rotationsEqual(lookRotation({0, 0, 0}), Quat(1, 0, 0, 0)));
}

TEST(Easing, ClampsTheFractionAndTakesTheShortWay) {
  const Quat a = fromEuler({0, 0, 0}), b = fromEuler({0, 90, 0});
  EXPECT_TRUE(rotationsEqual(easeRotation(a, b, 2.0f, 1.0f), b));  // fraction 2 clamps to 1
  EXPECT_TRUE(rotationsEqual(easeRotation(a, b, 2.0f, 0.0f), a));  // no time, no turn
  const Quat half = easeRotation(a, -b, 1.0f, 0.5f);               // -b is b: still 45 degrees
  EXPECT_NEAR(toEuler(half).y, 45, 1e-3);
}

}  // namespace
}  // namespace gloam
