// The shared chase step.
#include "threats/chasers/chase_step.h"

#include "host/animation/animator.h"
#include "host/scene/entity.h"
#include "threats/patrols/walk.h"

namespace gloam::chase {

// Provides one frame of pursuit as two calls in a fixed order. turn writes the flat offset into
// the caller's direction and rotates the chaser; approach then takes that vector's length to
// decide whether to advance, so height differences do not count.
float distance(const Entity& a, const Entity& b) { return glm::distance(a.position(), b.position()); }

void turn(Entity& chaser, const Entity& player, Vec3& direction) {
  direction = flatOffset(chaser.position(), player.position());
  turnToLook(chaser, direction, kTurnFraction);
}

bool approach(Entity& chaser, Vec3 direction, float stopDistance, float speed) {
  if (glm::length(direction) <= stopDistance) return false;
  advance(chaser, speed);
  return true;
}

void setBools(Animator* animator, bool found, bool catched) {
  if (!animator) return;
  animator->setBool("IsFound", found);
  animator->setBool("IsCatched", catched);
}

}  // namespace gloam::chase
