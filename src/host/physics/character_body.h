// The player's body: a capsule that walks with the move axis, turns with the look axis
// (yaw on the body, pitch on the view child), collides, climbs steps, falls and enters triggers.
// The entity's position is the centre of the capsule (half its height above the feet).
#pragma once

#include "host/behaviour/fields.h"
#include "host/math/math.h"
#include "host/scene/part.h"

namespace gloam {

class Entity;

class CharacterBody final : public Part {
  GLOAM_PART(CharacterBody)
 public:
  float radius = 0.35f;
  float height = 1.8f;
  float stepHeight = 0.35f;
  float walkSpeed = 2.5f;    // units per second at full move axis
  float lookSpeed = 120.0f;  // degrees per second at full look axis
  float minPitch = -80.0f, maxPitch = 80.0f;
  bool canMove = true;     // false freezes walking and looking (cut scenes)
  Entity* view = nullptr;  // pitch is applied to this child

  void describe(FieldVisitor& v) override;
  void onLoaded() override;  // radius, height and step height must not be negative
  void onActivated() override;
  void onDeactivated() override;
  ~CharacterBody() override;

  // Places the body's centre at a world position at once (start positions, respawns).
  void teleport(Vec3 position);
  bool grounded() const { return grounded_; }

  // For scripted play: turns the body (yaw) and the view (pitch, clamped) to face `point` at
  // once, and the move axis that walks straight toward `point` (length 1, or 0 when there).
  void lookAt(Vec3 point);
  Vec2 moveAxisToward(Vec3 point) const;

  // Host internals: driven by the physics world each step.
  void* handle = nullptr;
  bool grounded_ = false;
  float verticalSpeed = 0;
  // One step of turning by the look axis (x: yaw right, y: pitch up), at lookSpeed.
  void turn(Vec2 look, float dt);
  // The walk of one step for the move axis (x: strafe right, y: forward), in the body's yaw.
  Vec3 walkDisplacement(Vec2 move, float dt) const;
};

}  // namespace gloam
