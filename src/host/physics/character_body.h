// The player's body: a capsule that walks with the move axis, turns with the look axis
// (yaw on the body, pitch on the view child), collides, climbs steps, falls and enters triggers.
#pragma once

#include "host/behaviour/fields.h"
#include "host/scene/part.h"

namespace gloam {

class Entity;

class CharacterBody : public Part {
  GLOAM_PART(CharacterBody)
 public:
  float radius = 0.35f;
  float height = 1.8f;
  float stepHeight = 0.35f;
  float walkSpeed = 2.5f;        // units per second at full move axis
  float lookSpeed = 120.0f;      // degrees per second at full look axis
  float minPitch = -80.0f, maxPitch = 80.0f;
  bool canMove = true;           // false freezes walking and looking (cut scenes)
  Entity* view = nullptr;        // pitch is applied to this child

  void describe(FieldVisitor& v) override;
  void onActivated() override;
  void onDeactivated() override;
  ~CharacterBody() override;

  // Places the body at a world position at once (start positions, respawns).
  void teleport(Vec3 position);
  bool grounded() const { return grounded_; }

  // Host internals: driven by the physics world each step.
  void* handle = nullptr;
  bool grounded_ = false;
  float verticalSpeed = 0;
};

}  // namespace gloam
