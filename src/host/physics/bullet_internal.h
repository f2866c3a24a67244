// Bullet world internals shared by the physics .cpp files: collision groups, conversions, per-part records.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "host/math/math.h"
#include "host/physics/obj_mesh.h"
#include "host/physics/physics.h"
#include "host/physics/physics_events.h"
#include "host/physics/world_link.h"
#include "host/scene/entity.h"

namespace gloam {

class CharacterBody;

namespace physics_detail {

// Collision groups: who may touch whom. Queries (rays, sweeps) carry their own group.
enum Group : int { kStatic = 1, kBody = 2, kCharacter = 4, kTrigger = 8, kQuery = 16 };
// Pairs that can raise no event and need no response are never made: the character meets
// static and kinematic things through its own sweeps, which carry the query group.
constexpr int kStaticMask = kBody | kQuery;
constexpr int kDynamicMask = kStatic | kBody | kCharacter | kTrigger | kQuery;
constexpr int kKinematicMask = kBody | kTrigger | kQuery;
constexpr int kCharacterMask = kBody | kTrigger | kQuery;
constexpr int kTriggerMask = kBody | kCharacter | kQuery;

inline btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 ours(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ours(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

inline btTransform transformOf(const Entity& e) {
  return btTransform(bt(glm::normalize(e.rotation())), bt(e.position()));
}

// Where a shape sits: its entity's transform, moved by the scaled centre offset.
inline btTransform transformOf(const CollisionShape& s) {
  const Entity& e = s.entity();
  const Quat r = glm::normalize(e.rotation());
  return btTransform(bt(r), bt(e.position() + r * (s.center * e.lossyScale())));
}

inline bool sameTransform(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

enum class ObjectKind { Shape, Trigger, Body, Character };

struct BodyRecord;

struct WorldObject : LinkedRecord {
  ObjectKind kind = ObjectKind::Shape;
  std::uint64_t serial = 0;
  Part* part = nullptr;
  std::size_t index = 0;  // in its list, for removal
  EventParty party() const { return {serial, &part->entity(), part}; }
};

struct ShapeRecord : WorldObject {
  CollisionShape* shape = nullptr;
  std::unique_ptr<btCollisionShape> collision;
  std::unique_ptr<btCollisionObject> object;  // when it stands alone
  BodyRecord* body = nullptr;                 // when it is part of a body's compound
};

struct BodyRecord : WorldObject {
  PhysicsBody* body = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  std::vector<ShapeRecord*> children;
  bool kinematic = false;
  Vec3 acceleration{0, 0, 0};
  Vec3 velocityWritten{0, 0, 0};
  Vec3 velocityBefore{0, 0, 0};
  btTransform placed = btTransform::getIdentity();  // last transform written to the entity
};

struct CharacterRecord : WorldObject {
  CharacterBody* character = nullptr;
  std::unique_ptr<btCapsuleShape> capsule;
  std::unique_ptr<btCollisionObject> object;
  Vec3 velocity{0, 0, 0};
};

// A level mesh made ready for Bullet once per world: its BVH is shared by all shapes using it.
struct MeshShapes {
  std::shared_ptr<const CollisionMesh> data;
  std::unique_ptr<btTriangleIndexVertexArray> arrays;
  std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

inline const WorldObject& objectOf(const btCollisionObject* o) {
  return *static_cast<const WorldObject*>(o->getUserPointer());
}

template <class Record>
void eraseRecord(std::vector<std::unique_ptr<Record>>& list, Record* rec) {
  const std::size_t i = rec->index;
  std::swap(list[i], list.back());
  list[i]->index = i;
  list.pop_back();
}

}  // namespace physics_detail
}  // namespace gloam
