// How patrols and chasers move: they turn so that their own forward axis points along an
// offset (away from where they are heading) and advance along their own negative forward
// axis. Speeds and turn fractions are per frame.
#pragma once

#include "host/math/math.h"

namespace gloam {

class Entity;

// The horizontal offset from `to` to `from` (from − to, y set to 0).
Vec3 flatOffset(Vec3 from, Vec3 to);

// World rotation := spherical interpolation toward the look rotation of `offset` by `fraction`.
void turnToLook(Entity& walker, Vec3 offset, float fraction);

// Moves the walker by (0, 0, −distance) in its own axes, toward what it faces away from.
void advance(Entity& walker, float distance);

// Whether the time scale lets patrols and chasers move: exactly 1.
bool movingTime(float timeScale);

}  // namespace gloam
