// What the physics parts ask of their scene's world: join, leave, and the few changes that
// must reach the simulation at once. The Bullet world implements it; this header stays free
// of Bullet so that the parts and the motion code do not depend on it.
#pragma once

#include <string_view>

#include "host/math/math.h"

namespace gloam {

class Part;
class CollisionShape;
class PhysicsBody;
class CharacterBody;

namespace physics_detail {

class WorldLink;

// Every record a part's `handle` points at starts with this, so a part can leave its world
// without reaching the scene (which may be going away around it).
struct LinkedRecord {
  WorldLink* world = nullptr;
};

class WorldLink {
 public:
  virtual ~WorldLink() = default;
  virtual void join(CollisionShape& shape) = 0;
  virtual void leave(CollisionShape& shape) = 0;
  virtual void join(PhysicsBody& body) = 0;
  virtual void leave(PhysicsBody& body) = 0;
  virtual void join(CharacterBody& character) = 0;
  virtual void leave(CharacterBody& character) = 0;
  // The kinematic flag changed: the body is rebuilt as kinematic or dynamic now.
  virtual void kinematicChanged(PhysicsBody& body) = 0;
  // Added to the body's velocity, times the step, at the start of the next step.
  virtual void accelerate(PhysicsBody& body, Vec3 acceleration) = 0;
};

// Throws ContentError naming the scene file, entity and field when `value` is below 0.
void requireNotNegative(const Part& part, std::string_view field, float value);

// The world of the part's scene, or null when the scene has none of ours.
WorldLink* linkOf(const Part& part);

// The world a joined part belongs to (through its handle), or null when it has not joined.
inline WorldLink* joinedWorld(void* handle) { return handle ? static_cast<LinkedRecord*>(handle)->world : nullptr; }

// The lifecycle every physics part shares: join the scene's world once when its entity becomes
// active; leave the world it joined when deactivated or destroyed.
template <class P>
void joinWorld(P& part) {
  if (part.handle) return;
  if (WorldLink* world = linkOf(part)) world->join(part);
}
template <class P>
void leaveWorld(P& part) {
  if (WorldLink* world = joinedWorld(part.handle)) world->leave(part);
}

}  // namespace physics_detail
}  // namespace gloam
