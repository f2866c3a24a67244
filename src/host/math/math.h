// The engine's math vocabulary and its conventions: Euler order, equality tolerances,
// look rotation and spherical easing. Everything that turns or compares uses these.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gloam {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

inline constexpr Vec3 kWorldUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};

// Euler angles in degrees, applied z about z, then x about x, then y about y.
Quat fromEuler(Vec3 degrees);
// Inverse of fromEuler; x in [-90, 90], y and z in [0, 360).
Vec3 toEuler(Quat q);

// Unit quaternions are equal when their dot product exceeds 0.999999 (either sign).
bool rotationsEqual(Quat a, Quat b);
// Positions and colours are equal when their squared distance is below 1e-10.
bool positionsEqual(Vec3 a, Vec3 b);
bool colorsEqual(Color a, Color b);

// Forward along `forward`, up as close to world up as possible. A zero vector gives identity.
Quat lookRotation(Vec3 forward, Vec3 up = kWorldUp);

// Shortest-path spherical interpolation, t clamped to 0..1.
Quat slerp(Quat from, Quat to, float t);
Vec3 lerp(Vec3 a, Vec3 b, float t);
Color lerp(Color a, Color b, float t);

// One frame of spherical easing: from `current` toward `target` by rate × frameTime (clamped
// to 0..1). Callers stop easing once rotationsEqual(result, target) holds.
Quat easeRotation(Quat current, Quat target, float rate, float frameTime);

// A turn that eases `rotation` one frame toward `target` and reports when it is over:
// true once the eased rotation equals the target. The rotation is not snapped onto it.
inline bool turnToward(Quat& rotation, Quat target, float rate, float frameTime) {
  rotation = easeRotation(rotation, target, rate, frameTime);
  return rotationsEqual(rotation, target);
}

// Moves `current` toward `target` by at most `maxStep`.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);

float clamp01(float v);

// The easing and comparison that run for every turning thing every frame are defined here, so
// that they inline into their callers.

namespace math_detail {
// acos on [0, 1] and sin on [0, pi/2], the ranges slerp uses, within about an ulp of the
// library's (Cephes' arcsine polynomial; the sine's series to x^11), inline and branch-light
// so that many eased rotations overlap in flight rather than waiting on library calls.
inline float acosUnit(float x) {
  const bool far = x > 0.5f;  // acos x = 2 asin(sqrt((1 - x) / 2)), else pi/2 - asin x
  const float z = far ? 0.5f * (1 - x) : x * x;
  const float s = far ? std::sqrt(z) : x;
  const float p = ((((4.2163199048e-2f * z + 2.4181311049e-2f) * z + 4.5470025998e-2f) * z + 7.4953002686e-2f) * z +
                   1.6666752422e-1f) *
                      z * s +
                  s;
  return far ? 2 * p : 1.57079632679f - p;
}
inline float sinQuarterTurn(float x) {
  const float z = x * x;
  return x + x * z * (-1.0f / 6 + z * (1.0f / 120 + z * (-1.0f / 5040 + z * (1.0f / 362880 + z * (-1.0f / 39916800)))));
}
}  // namespace math_detail

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline bool rotationsEqual(Quat a, Quat b) {
  // |â·b̂| > k as (a·b)² > k²|a|²|b|², without the two square roots and divisions. A zero
  // quaternion stands for the identity, as normalising one gives.
  double aa = glm::dot(a, a), bb = glm::dot(b, b);
  if (aa <= 0) {
    a = Quat(1, 0, 0, 0);
    aa = 1;
  }
  if (bb <= 0) {
    b = Quat(1, 0, 0, 0);
    bb = 1;
  }
  const double d = glm::dot(a, b);
  constexpr double k = 0.999999f;
  return d * d > k * k * aa * bb;
}

inline Quat slerp(Quat from, Quat to, float t) {
  t = clamp01(t);
  float c = glm::dot(from, to);
  if (c < 0) {
    to = -to;
    c = -c;
  }
  Quat r;
  if (c > 1 - glm::epsilon<float>()) {
    // Nearly the same rotation: a straight blend (the sines below would vanish).
    r = Quat(glm::mix(from.w, to.w, t), glm::mix(from.x, to.x, t), glm::mix(from.y, to.y, t),
             glm::mix(from.z, to.z, t));
  } else {
    const float angle = math_detail::acosUnit(c);
    r = (math_detail::sinQuarterTurn((1 - t) * angle) * from + math_detail::sinQuarterTurn(t * angle) * to) /
        math_detail::sinQuarterTurn(angle);
  }
  return glm::normalize(r);
}

inline Quat easeRotation(Quat current, Quat target, float rate, float frameTime) {
  return slerp(current, target, rate * frameTime);
}

}  // namespace gloam
