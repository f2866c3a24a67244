// Physics parts and the scene's physics world (Bullet lives behind this header only).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/behaviour/fields.h"
#include "host/math/math.h"
#include "host/scene/part.h"

namespace gloam {

class Entity;
class PhysicsWorld;
class PhysicsBody;
struct CollisionMesh;

// A collision shape: solid, or a trigger volume that reports bodies entering it.
// Sizes are scaled by the entity's lossy scale when the shape joins the world. A shape with no
// physics body on its entity or an ancestor is static, or follows its entity each step when the
// entity is not static; a solid shape under a body is part of that body. Trigger volumes stay
// shapes of their own (following their entity), also under a body. A mesh is a surface of
// triangles: as a trigger it reports only bodies that touch it, and under a body its convex
// hull stands in for it.
class CollisionShape final : public Part {
  GLOAM_PART(CollisionShape)
 public:
  std::string shape = "box";  // "box", "sphere", "capsule", "mesh"
  Vec3 size{1, 1, 1};         // box: full extents; mesh: scale of the mesh
  Vec3 center{0, 0, 0};       // local offset
  float radius = 0.5f;        // sphere, capsule
  float height = 2.0f;        // capsule, along local y
  bool isTrigger = false;
  std::string mesh;  // mesh: a level mesh file in content (OBJ)

  void describe(FieldVisitor& v) override;
  void onLoaded() override;  // checks the values; reads the mesh file
  void onActivated() override;
  void onDeactivated() override;
  ~CollisionShape() override;

  // The triangles of `mesh` (read once per file); throws ContentError when it cannot be used.
  std::shared_ptr<const CollisionMesh> meshData() const;

  // The physics body that owns this shape: on this entity or the nearest ancestor.
  PhysicsBody* owningBody() const;

  // Host internals.
  void* handle = nullptr;
};

// A physics body: mass, gravity, kinematic flag. Forces are applied as accelerations.
// A dynamic body moves its entity after each step; a kinematic one follows its entity.
// `velocity` is read back after each step; setting it (or addVelocityChange) takes effect at
// the next step.
class PhysicsBody final : public Part {
  GLOAM_PART(PhysicsBody)
 public:
  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic = false;
  Vec3 velocity{0, 0, 0};

  void describe(FieldVisitor& v) override;
  void onLoaded() override;  // mass must be above 0
  void onActivated() override;
  void onDeactivated() override;
  ~PhysicsBody() override;

  void setKinematic(bool on);
  // Adds `acceleration` (units/s²) for one physics step; `impulse` changes velocity at once.
  void addAcceleration(Vec3 acceleration);
  void addVelocityChange(Vec3 delta);

  void* handle = nullptr;
};

struct RayHit {
  CollisionShape* shape = nullptr;  // the hit collision shape (null for the character body)
  Entity* entity = nullptr;         // the entity of the hit collision shape
  Entity* bodyEntity = nullptr;     // the owning body's entity, or the shape's own entity
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
};

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
};

struct Collision {
  Entity* other = nullptr;
  Vec3 relativeVelocity{0, 0, 0};  // the other's velocity minus the receiver's, before the step
  Vec3 point{0, 0, 0};
};

struct PhysicsSettings {
  Vec3 gravity{0, -9.81f, 0};
  bool raysHitTriggers = false;
};

class PhysicsWorld {
 public:
  static std::unique_ptr<PhysicsWorld> create(const PhysicsSettings& settings);
  virtual ~PhysicsWorld() = default;

  // Nearest hit within maxDistance; trigger volumes skipped unless the settings include them.
  // A ray that starts inside a shape does not hit that shape.
  virtual std::optional<RayHit> rayCast(const Ray& ray, float maxDistance) const = 0;
  // One fixed step: moves bodies, then delivers trigger entries and collisions to behaviours.
  virtual void step(float dt) = 0;
  virtual PhysicsSettings& settings() = 0;
};

}  // namespace gloam
