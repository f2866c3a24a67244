// For benchmarks only: Bullet's own closest-hit ray test on a world made by
// PhysicsWorld::create, without our filtering or hit record, to compare rayCast against.
#pragma once

#include "host/physics/physics.h"

namespace gloam {

// Whether the ray hits anything within maxDistance (false for a world of another kind).
bool bareBulletRayTest(const PhysicsWorld& world, const Ray& ray, float maxDistance);

}  // namespace gloam
