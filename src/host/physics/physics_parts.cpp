// Collision shapes and physics bodies as parts: their authored fields, the checks on loaded
// values, joining and leaving the scene's world, and the registration of the physics parts.
#include <string>

#include "host/behaviour/registry.h"
#include "host/content/content_error.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/physics/character_body.h"
#include "host/physics/obj_mesh.h"
#include "host/physics/physics.h"
#include "host/physics/world_link.h"
#include "host/scene/scene.h"

namespace gloam {

using physics_detail::joinedWorld;

namespace physics_detail {

// Asking the scene for its physics creates a world if it has none yet, so the first part to join
// can bring it into being. The cast gives null when that world does not implement WorldLink, and
// joinWorld then leaves the part unjoined.
WorldLink* linkOf(const Part& part) { return dynamic_cast<WorldLink*>(&part.scene().physics()); }

// Tested as "value >= 0", not "value < 0", so that NaN fails the comparison and is refused too; 0
// passes.
void requireNotNegative(const Part& part, std::string_view field, float value) {
  if (value >= 0) return;
  throw ContentError(part.scene().file,
                     "entity '" + part.entity().name + "' / " + std::string(part.typeName()) + "." + std::string(field),
                     "must not be negative (is " + std::to_string(value) + ")");
}

}  // namespace physics_detail

namespace {

using physics_detail::requireNotNegative;

std::string whereOf(const Part& part, std::string_view field) {
  return "entity '" + part.entity().name + "' / " + std::string(part.typeName()) + "." + std::string(field);
}

}  // namespace

// ---- CollisionShape ----

void CollisionShape::describe(FieldVisitor& v) {
  v.field("shape", shape);
  v.field("size", size);
  v.field("center", center);
  v.field("radius", radius);
  v.field("height", height);
  v.field("isTrigger", isTrigger);
  v.field("mesh", mesh);
}

void CollisionShape::onLoaded() {
  if (shape != "box" && shape != "sphere" && shape != "capsule" && shape != "mesh")
    throw ContentError(scene().file, whereOf(*this, "shape"),
                       "unknown shape '" + shape + "' (box, sphere, capsule or mesh)");
  // The dimensions are checked whichever shape is chosen, so a "box" with radius -1 is refused as
  // well.
  for (int i = 0; i < 3; ++i) requireNotNegative(*this, "size", size[i]);
  requireNotNegative(*this, "radius", radius);
  requireNotNegative(*this, "height", height);
  if (shape == "mesh") meshData();  // a missing or broken file is reported at load
}

std::shared_ptr<const CollisionMesh> CollisionShape::meshData() const {
  const Assets& assets = scene().host().assets;
  // Checked before the path is resolved, so a mesh path leading out of the content folder is
  // refused without being opened.
  if (!Assets::staysInside(assets.contentDir(), mesh))
    throw ContentError(
        scene().file, whereOf(*this, "mesh"),
        mesh.empty() ? "a mesh shape needs a mesh file" : "'" + mesh + "' must be a path inside the content folder");
  return loadObjMesh(assets.resolve(mesh), mesh, "mesh of " + whereOf(*this, "mesh") + " in " + scene().file);
}

void CollisionShape::onActivated() { physics_detail::joinWorld(*this); }
void CollisionShape::onDeactivated() { physics_detail::leaveWorld(*this); }
// Covers a shape destroyed while still joined. It finds the world through the handle, not the
// scene, and does nothing when the handle is null; Scene's destructor frees the entities before
// the world, so the record's world still exists here.
CollisionShape::~CollisionShape() { physics_detail::leaveWorld(*this); }

// The search starts at the shape's own entity and the nearest body wins, so one on the parent
// hides one on the grandparent. Bodies pending destruction are skipped, those on inactive entities
// are not.
PhysicsBody* CollisionShape::owningBody() const { return entity().getInParents<PhysicsBody>(); }

// ---- PhysicsBody ----

void PhysicsBody::describe(FieldVisitor& v) {
  v.field("mass", mass);
  v.field("useGravity", useGravity);
  v.field("isKinematic", isKinematic);
  v.field("velocity", velocity);
}

void PhysicsBody::onLoaded() {
  // Also refuses 0 and NaN, and applies to kinematic bodies too.
  if (mass > 0) return;
  throw ContentError(scene().file, whereOf(*this, "mass"), "must be above 0 (is " + std::to_string(mass) + ")");
}

void PhysicsBody::onActivated() { physics_detail::joinWorld(*this); }
void PhysicsBody::onDeactivated() { physics_detail::leaveWorld(*this); }
PhysicsBody::~PhysicsBody() { physics_detail::leaveWorld(*this); }

void PhysicsBody::setKinematic(bool on) {
  // Stored first because kinematicChanged receives only the body and has to find the new value
  // there. Before the body joins, storing the flag is all that happens.
  isKinematic = on;
  if (auto* world = joinedWorld(handle)) world->kinematicChanged(*this);
}

void PhysicsBody::addAcceleration(Vec3 acceleration) {
  // Without a joined world the acceleration is dropped, not kept for later.
  if (auto* world = joinedWorld(handle)) world->accelerate(*this, acceleration);
}

// Changes only the field and ignores mass, so unlike addAcceleration it also takes effect on a
// body that has not joined.
void PhysicsBody::addVelocityChange(Vec3 delta) { velocity += delta; }

// ---- Registration ----

void registerPhysicsParts(Registry& r) {
  r.add<CollisionShape>("physics");
  r.add<PhysicsBody>("physics");
  r.add<CharacterBody>("physics");
}

}  // namespace gloam
