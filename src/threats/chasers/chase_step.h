// The chase step the pursuers share: face away from the player a tenth of the remaining turn
// per frame, and advance along the own negative forward axis while farther than a stop
// distance; and the two animator bools that pursuers drive.
#pragma once

#include "host/math/math.h"

namespace gloam {

class Animator;
class Behaviour;
class Entity;

namespace chase {

inline constexpr float kTurnFraction = 0.1f;

// Three-dimensional distance between the two entities.
float distance(const Entity& a, const Entity& b);
// direction := chaser − player with y 0; the chaser turns toward its look rotation.
void turn(Entity& chaser, const Entity& player, Vec3& direction);
// Advances by `speed` when the direction is longer than `stopDistance`; returns whether it did.
bool approach(Entity& chaser, Vec3 direction, float stopDistance, float speed);
// "IsFound" and "IsCatched" on the chaser's animator (skipped when it has none).
void setBools(Animator* animator, bool found, bool catched);

}  // namespace chase
}  // namespace gloam
