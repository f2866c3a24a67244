// The engine's math vocabulary and its conventions: Euler order, equality tolerances,
// look rotation and spherical easing. Everything that turns or compares uses these.
#pragma once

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

}  // namespace gloam
