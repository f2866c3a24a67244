#include "host/math/math.h"

#include <algorithm>
#include <cmath>

namespace gloam {

namespace {
Quat axisAngle(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }
float wrap360(float d) {
  float r = std::fmod(d, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which must become 0 to stay in
  // range.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Quat fromEuler(Vec3 d) {
  // Applied first z, then x, then y: q = qy * qx * qz.
  return axisAngle(d.y, {0, 1, 0}) * axisAngle(d.x, {1, 0, 0}) * axisAngle(d.z, {0, 0, 1});
}

Vec3 toEuler(Quat q) {
  q = glm::normalize(q);
  const glm::mat3 m = glm::mat3_cast(q);
  // For R = Ry * Rx * Rz: m[2][1] (column 2, row 1) = -sin(x).
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put everything into y.
    y = std::atan2(-m[0][2], m[0][0]);
    // With x at 90 or -90 degrees, y and z turn about the same axis, so only their combination can
    // be recovered.
    z = 0;
  }
  return {glm::degrees(x), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

bool positionsEqual(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

bool colorsEqual(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  const float length2 = glm::dot(forward, forward);
  if (length2 < 1e-12f) return Quat(1, 0, 0, 0);
  const Vec3 f = glm::normalize(forward);
  // The right vector's direction does not depend on forward's length: taken from forward
  // itself, it is worked out beside f rather than after it.
  Vec3 r = glm::cross(up, forward);
  if (glm::dot(r, r) < 1e-12f * length2) {
    // Looking straight up or down: any right vector perpendicular to f will do.
    r = glm::cross(Vec3(0, 0, f.y > 0 ? -1 : 1), f);
    if (glm::dot(r, r) < 1e-12f) r = {1, 0, 0};
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);  // unit: f and r are unit and perpendicular
  // The matrix is orthonormal, so the quaternion taken from it is unit already.
  return glm::quat_cast(glm::mat3(r, u, f));
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
  t = clamp01(t);
  return a + (b - a) * t;
}

Color lerp(Color a, Color b, float t) {
  t = clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  // The second test keeps the division below away from a zero length.
  if (len <= maxStep || len < 1e-9f) return target;
  return current + d / len * maxStep;
}

}  // namespace gloam
