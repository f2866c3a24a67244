/*
 * Pins down the rotation helpers and the tolerant comparisons: Euler conversion both ways, look
 * rotations, eased turns and slerp. Many checks go through rotationsEqual, so its own tests for
 * sign, length and tolerance underpin the others. Slerp is instead measured against a separate
 * double-precision calculation. The tests share no state and can run in any order.
 */
#include "host/math/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
  // The x angles stop at 80, short of the lock at 90. Rotations are compared rather than angles,
  // since one rotation has several spellings, such as 355 and -5.
  const Vec3 cases[] = {{10, 20, 30}, {-45, 270, 0}, {0, 180, 0}, {80, 5, 355}};
  for (const Vec3& e : cases)
    EXPECT_TRUE(rotationsEqual(fromEuler(toEuler(fromEuler(e))), fromEuler(e))) << e.x << " " << e.y << " " << e.z;
}

// The dot of two unit quaternions is the cosine of half the angle between them. Being 0.05 degrees
// off leaves it about 1e-7 below 1, and 0.2 degrees about 1.5e-6, so the limit lies between.
TEST(Equality, RotationToleranceIsTheQuaternionDot) {
  const Quat q = fromEuler({0, 90, 0});
  EXPECT_TRUE(rotationsEqual(q, -q));  // the same rotation
  EXPECT_TRUE(rotationsEqual(q, fromEuler({0, 90.05f, 0})));
  EXPECT_FALSE(rotationsEqual(q, fromEuler({0, 90.2f, 0})));
}

TEST(Equality, PositionsUseSquaredDistance) {
  // Squared, the gaps are about 8e-11 and 4e-10; the limit lies between them.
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
  // Without the sign flip the turn would go the long way round and stand at -135 degrees.
  const Quat half = easeRotation(a, -b, 1.0f, 0.5f);               // -b is b: still 45 degrees
  EXPECT_NEAR(toEuler(half).y, 45, 1e-3);
}

}  // namespace
}  // namespace gloam

namespace gloam {
namespace {

// Slerp worked in double from the textbook formula, as the reference.
Quat referenceSlerp(Quat a, Quat b, double t) {
  double d = glm::dot(glm::dvec4(a.x, a.y, a.z, a.w), glm::dvec4(b.x, b.y, b.z, b.w));
  if (d < 0) {
    b = -b;
    d = -d;
  }
  const glm::dvec4 x(a.x, a.y, a.z, a.w), y(b.x, b.y, b.z, b.w);
  glm::dvec4 r;
  // Near-equal inputs would divide by a sine close to zero, and a dot rounded above 1 would make
  // acos return NaN, so a straight blend is used and normalised below.
  if (d > 1 - 1e-12) {
    r = x + (y - x) * t;
  } else {
    const double angle = std::acos(d);
    r = (std::sin((1 - t) * angle) * x + std::sin(t * angle) * y) / std::sin(angle);
  }
  r = glm::normalize(r);
  // The Quat constructor takes w first, while the vectors above keep it last.
  return Quat(static_cast<float>(r.w), static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.z));
}

TEST(Easing, SlerpAgreesWithTheTextbookFormulaAcrossAnglesAndFractions) {
  const Vec3 fromAngles[] = {{0, 0, 0}, {10, 20, 30}, {-80, 5, 170}};
  const float turns[] = {1e-3f, 0.5f, 3, 45, 90, 135, 179.9f};
  const float fractions[] = {0, 1e-4f, 0.1f / 60, 0.3f, 0.5f, 0.99f, 1};
  for (const Vec3& e : fromAngles)
    for (float turn : turns)
      for (float t : fractions) {
        const Quat a = fromEuler(e), b = fromEuler(e + Vec3(turn * 0.3f, turn, -turn * 0.5f));
        const Quat got = slerp(a, b, t), want = referenceSlerp(a, b, t);
        // Either sign is the same rotation, hence the absolute value. A dot 2e-7 short of 1 is
        // about 0.07 degrees of turn.
        EXPECT_NEAR(std::abs(glm::dot(got, want)), 1, 2e-7) << "turn " << turn << " t " << t;
        EXPECT_NEAR(glm::length(got), 1, 2e-7);
      }
}

TEST(Easing, NoTimeStepLeavesAClosedDoorExactlyClosed) {
  EXPECT_EQ(slerp(Quat(1, 0, 0, 0), fromEuler({0, 0, 90}), 0), Quat(1, 0, 0, 0));
}

TEST(Equality, RotationsCompareAsDirectionsWhateverTheirLength) {
  const Quat q = fromEuler({0, 40, 0});
  EXPECT_TRUE(rotationsEqual(q * 3.0f, q));
  EXPECT_TRUE(rotationsEqual(q, -0.5f * q));
  // Without normalising, the factor 3 would lift the dot far above any limit near 1 and hide the
  // 0.2 degrees.
  EXPECT_FALSE(rotationsEqual(q * 3.0f, fromEuler({0, 40.2f, 0})));
  // A zero quaternion counts as the identity.
  EXPECT_TRUE(rotationsEqual(Quat(0, 0, 0, 0), Quat(1, 0, 0, 0)));
  EXPECT_FALSE(rotationsEqual(Quat(0, 0, 0, 0), q));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN must come out unequal, so the comparison has to be one that fails on NaN.
  EXPECT_FALSE(rotationsEqual(Quat(nan, 0, 0, 0), Quat(1, 0, 0, 0)));
}

TEST(LookRotation, GivesUnitQuaternionsInEveryDirection) {
  for (int i = 0; i < 64; ++i) {
    const float a = i * 0.1f;
    // The direction goes once round while its horizontal scale grows from 1 to 64, so a length
    // leaking into the result would show.
    const Vec3 dir(std::cos(a) * (1 + i), std::sin(a * 3) * 4, std::sin(a) * (1 + i));
    const Quat q = lookRotation(dir);
    EXPECT_NEAR(glm::length(q), 1, 1e-6) << i;
    const Vec3 f = q * kForward;
    EXPECT_NEAR(glm::dot(f, glm::normalize(dir)), 1, 1e-5) << i;
  }
}

}  // namespace
}  // namespace gloam
