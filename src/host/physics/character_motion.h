// The player's capsule motion, apart from any physics library: step up, slide along what it
// meets, step down or fall, land. Positions are of the capsule's centre. The world supplies
// the sweeps; the character body supplies the wish.
#pragma once

#include <optional>

#include "host/math/math.h"

namespace gloam::physics_detail {

struct SweepHit {
  float fraction = 1;  // of the way from `from` to `to` where the capsule first touches
  Vec3 normal{0, 1, 0};
};

class CapsuleSweeper {
 public:
  virtual ~CapsuleSweeper() = default;
  // The first solid surface the capsule meets moving from `from` to `to`; surfaces it is
  // already leaving (normal along the motion) do not count.
  virtual std::optional<SweepHit> sweep(Vec3 from, Vec3 to) const = 0;
  // How far to move the capsule at `at` so that it no longer overlaps solid shapes.
  virtual Vec3 penetration(Vec3 at) const = 0;
};

struct CapsuleState {
  Vec3 centre{0, 0, 0};
  float verticalSpeed = 0;  // units per second, negative when falling
  bool grounded = false;
};

struct CapsuleMove {
  Vec3 horizontal{0, 0, 0};  // wished displacement for this step (y ignored)
  float stepHeight = 0.35f;
  float gravity = -9.81f;  // along world y
  float dt = 0.02f;
};

// Surfaces whose normal has at least this y count as floor.
inline constexpr float kWalkableNormalY = 0.65f;
// Gap kept between the capsule and what it touches, so that sweeps never start inside.
inline constexpr float kSkin = 0.005f;

CapsuleState moveCapsule(const CapsuleSweeper& world, CapsuleState state, const CapsuleMove& move);

}  // namespace gloam::physics_detail
