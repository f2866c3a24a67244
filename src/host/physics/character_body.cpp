// The player's body as a part: fields, checks, turning and walking wishes, teleports. The
// physics world moves its capsule each step (see character_motion.cpp and bullet_character.cpp).
#include "host/physics/character_body.h"

#include <algorithm>
#include <cmath>

#include "host/physics/world_link.h"
#include "host/scene/entity.h"

namespace gloam {

namespace {

// Turns look and move input into yaw, pitch and a walking displacement, and leaves the moving
// itself to the physics world. Yaw goes to the body and pitch to the view alone. flat removes the
// height from a direction and scales the rest to length 1, or returns zero when almost nothing is
// left, so walking speed does not depend on any tilt.
Vec3 flat(Vec3 v) {
  v.y = 0;
  const float len = glm::length(v);
  return len > 1e-6f ? v / len : Vec3(0, 0, 0);
}

float pitchOf(const Entity& view) { return toEuler(view.localRotation).x; }

// Goes through Euler angles to replace x alone and keep the view's other two.
void setPitch(Entity& view, float degrees) {
  Vec3 e = toEuler(view.localRotation);
  e.x = degrees;
  view.localRotation = fromEuler(e);
}

}  // namespace

void CharacterBody::describe(FieldVisitor& v) {
  v.field("radius", radius);
  v.field("height", height);
  v.field("stepHeight", stepHeight);
  v.field("walkSpeed", walkSpeed);
  v.field("lookSpeed", lookSpeed);
  v.field("minPitch", minPitch);
  v.field("maxPitch", maxPitch);
  v.field("canMove", canMove);
  v.field("view", view);
}

void CharacterBody::onLoaded() {
  physics_detail::requireNotNegative(*this, "radius", radius);
  physics_detail::requireNotNegative(*this, "height", height);
  physics_detail::requireNotNegative(*this, "stepHeight", stepHeight);
}

void CharacterBody::onActivated() { physics_detail::joinWorld(*this); }
void CharacterBody::onDeactivated() { physics_detail::leaveWorld(*this); }
// Covers a part that is destroyed while still active.
CharacterBody::~CharacterBody() { physics_detail::leaveWorld(*this); }

void CharacterBody::teleport(Vec3 position) {
  entity().setPosition(position);
  // A fall in progress must not continue at the new place, where the ground is not yet known.
  verticalSpeed = 0;
  grounded_ = false;
}

void CharacterBody::turn(Vec2 look, float dt) {
  Entity& body = entity();
  const float yaw = look.x * lookSpeed * dt;
  // Multiplying from the left turns about the up axis of the parent's space, not the body's own.
  // Half a look axis at 120 degrees per second and a dt of 0.02 gives 1.2 degrees.
  if (yaw != 0) body.localRotation = glm::normalize(glm::angleAxis(glm::radians(yaw), kWorldUp) * body.localRotation);
  if (!view || look.y == 0) return;
  // Sorted because std::clamp needs its lower bound first, even if the two fields are swapped.
  const float lo = std::min(minPitch, maxPitch), hi = std::max(minPitch, maxPitch);
  // Positive pitch (about x) looks down, so looking up lowers it.
  setPitch(*view, std::clamp(pitchOf(*view) - look.y * lookSpeed * dt, lo, hi));
}

Vec3 CharacterBody::walkDisplacement(Vec2 move, float dt) const {
  // Only shortens: a diagonal (1, 1) becomes about (0.71, 0.71), while a half-pushed 0.5 stays
  // slow.
  if (glm::length(move) > 1.0f) move = glm::normalize(move);
  const Entity& body = entity();
  return (flat(body.right()) * move.x + flat(body.forward()) * move.y) * walkSpeed * dt;
}

void CharacterBody::lookAt(Vec3 point) {
  Entity& body = entity();
  const Vec3 across = flat(point - body.position());
  // A point straight above or below gives no direction, so the yaw is kept.
  if (glm::length(across) > 0) body.setRotation(lookRotation(across));
  if (!view) return;
  const Vec3 d = point - view->position();
  const float len = glm::length(d);
  if (len < 1e-6f) return;
  const float lo = std::min(minPitch, maxPitch), hi = std::max(minPitch, maxPitch);
  // Rounding could push the ratio past 1, where asin gives NaN. A ratio of 0.5 means 30 degrees
  // up, hence a pitch of -30.
  setPitch(*view, std::clamp(-glm::degrees(std::asin(std::clamp(d.y / len, -1.0f, 1.0f))), lo, hi));
}

Vec2 CharacterBody::moveAxisToward(Vec3 point) const {
  const Entity& body = entity();
  Vec3 d = point - body.position();
  d.y = 0;
  if (glm::length(d) < 1e-3f) return {0, 0};
  d = glm::normalize(d);
  return {glm::dot(d, flat(body.right())), glm::dot(d, flat(body.forward()))};
}

}  // namespace gloam
