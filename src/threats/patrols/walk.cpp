// The turn and step of patrols and chasers.
#include "threats/patrols/walk.h"

#include "host/scene/entity.h"

namespace gloam {

// Moves a walker back-first: flatOffset gives the level offset away from the target, turnToLook
// swings the forward axis toward it, and advance steps the opposite way, toward the target.
Vec3 flatOffset(Vec3 from, Vec3 to) {
  Vec3 d = from - to;
  d.y = 0;
  return d;
}

void turnToLook(Entity& walker, Vec3 offset, float fraction) {
  walker.setRotation(slerp(walker.rotation(), lookRotation(offset), fraction));
}

void advance(Entity& walker, float distance) {
  walker.setPosition(walker.position() + walker.rotation() * Vec3(0, 0, -distance));
}

bool movingTime(float timeScale) { return timeScale == 1.0f; }

}  // namespace gloam
