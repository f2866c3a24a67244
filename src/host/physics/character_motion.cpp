// Capsule motion: step up, slide, step down or fall, with a few sweeps per physics step.
#include "host/physics/character_motion.h"

#include <algorithm>
#include <cmath>

namespace gloam::physics_detail {

namespace {

constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-5f;

struct Slide {
  Vec3 end;
  bool hitFloor = false;
  bool hitAnything = false;
};

// Moves along `displacement`, sliding along each surface met, up to a few times.
Slide slide(const CapsuleSweeper& world, Vec3 from, Vec3 displacement) {
  Slide out{from};
  for (int i = 0; i < kSlideIterations; ++i) {
    const float length = glm::length(displacement);
    if (length < kTiny) break;
    const Vec3 dir = displacement / length;
    const auto hit = world.sweep(out.end, out.end + displacement);
    if (!hit) {
      out.end += displacement;
      break;
    }
    out.hitAnything = true;
    if (hit->normal.y >= kWalkableNormalY) out.hitFloor = true;
    const float travel = std::max(0.0f, hit->fraction * length - kSkin);
    out.end += dir * travel;
    Vec3 rest = displacement - dir * travel;
    rest -= hit->normal * glm::dot(rest, hit->normal);
    displacement = rest;
  }
  return out;
}

// Lifts the capsule by up to `height`, stopping under a ceiling. Returns the rise.
float stepUp(const CapsuleSweeper& world, Vec3& centre, float height) {
  if (height <= 0) return 0;
  const Vec3 up{0, height, 0};
  const auto hit = world.sweep(centre, centre + up);
  const float rise = hit ? std::max(0.0f, hit->fraction * height - kSkin) : height;
  centre.y += rise;
  return rise;
}

}  // namespace

CapsuleState moveCapsule(const CapsuleSweeper& world, CapsuleState state, const CapsuleMove& move) {
  state.centre += world.penetration(state.centre);
  const Vec3 horizontal{move.horizontal.x, 0, move.horizontal.z};
  const bool walking = glm::length(horizontal) > kTiny;
  const Vec3 start = state.centre;

  if (!state.grounded)
    state.verticalSpeed += move.gravity * move.dt;
  else
    state.verticalSpeed = 0;

  // Up by the step height (only from the floor), across, then back down.
  const float rise = state.grounded && walking ? stepUp(world, state.centre, move.stepHeight) : 0.0f;
  if (walking) state.centre = slide(world, state.centre, horizontal).end;

  const float fall = std::max(0.0f, -state.verticalSpeed * move.dt);
  const float snap = state.grounded ? move.stepHeight : 0.0f;
  const float down = rise + fall + snap;
  const auto hit = world.sweep(state.centre, state.centre - Vec3(0, down, 0));
  if (hit) {
    const Vec3 landing = state.centre - Vec3(0, std::max(0.0f, hit->fraction * down - kSkin), 0);
    // A step counts as floor whatever the normal at its edge, once the capsule is up on it.
    const bool stepped = rise > 0 && landing.y >= start.y - kSkin;
    if (hit->normal.y >= kWalkableNormalY || stepped) {
      state.centre = landing;
      state.grounded = true;
      state.verticalSpeed = 0;
      return state;
    }
  }
  // Nothing to stand on within reach (or too steep): drop by the fall only, sliding if steep.
  const Slide dropped = slide(world, state.centre, Vec3(0, -(rise + fall), 0));
  state.centre = dropped.end;
  state.grounded = dropped.hitFloor;
  if (state.grounded) state.verticalSpeed = 0;
  return state;
}

}  // namespace gloam::physics_detail
