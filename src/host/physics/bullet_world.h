// The Bullet physics world class, whose members bullet_*.cpp define by topic (physics .cpp files only).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "host/physics/bullet_internal.h"
#include "host/physics/physics.h"
#include "host/physics/physics_events.h"
#include "host/physics/world_link.h"

namespace gloam::physics_detail {

class BulletWorld final : public PhysicsWorld, public WorldLink {
 public:
  explicit BulletWorld(const PhysicsSettings& settings) : settings_(settings) {
    world_.setForceUpdateAllAabbs(false);  // resting shapes keep their boxes
    world_.setGravity(bt(settings_.gravity));
  }
  // The record lists are destroyed before world_, so the destructor has to take their objects out
  // of it first.
  ~BulletWorld() override;

  std::optional<RayHit> rayCast(const Ray& ray, float maxDistance) const override;
  void step(float dt) override;
  PhysicsSettings& settings() override { return settings_; }

  void join(CollisionShape& shape) override;
  void leave(CollisionShape& shape) override;
  void join(PhysicsBody& body) override;
  void leave(PhysicsBody& body) override;
  void join(CharacterBody& character) override;
  void leave(CharacterBody& character) override;
  void kinematicChanged(PhysicsBody& body) override;
  // Calls add up until the next pushBodies applies the sum. The body must have joined, since its
  // handle is used unchecked.
  void accelerate(PhysicsBody& body, Vec3 a) override { static_cast<BodyRecord*>(body.handle)->acceleration += a; }

  bool bareRayTest(const Ray& ray, float maxDistance) const;

 private:
  friend class CharacterSweeper;
  std::unique_ptr<btCollisionShape> buildShape(const CollisionShape& s, bool partOfBody);
  btBvhTriangleMeshShape& meshShape(const CollisionShape& s);
  void addStandalone(ShapeRecord& rec);
  void removeStandalone(ShapeRecord& rec);
  void attach(BodyRecord& body, ShapeRecord& rec);
  void detach(ShapeRecord& rec);
  void rebuild(BodyRecord& body);
  void forgetShape(ShapeRecord& rec);
  void wakeAround(const btCollisionObject& gone);

  template <class Record>
  Record& newRecord(std::vector<std::unique_ptr<Record>>& list, ObjectKind kind, Part& part) {
    // Each record has its own allocation, so pointers to it stay valid when the list grows or is
    // reordered.
    list.push_back(std::make_unique<Record>());
    Record& rec = *list.back();
    // Must match the record's place, as eraseRecord relies on it: removing index 1 of 4 moves the
    // record at 3 to 1 and updates its index.
    rec.index = list.size() - 1;
    rec.world = this;
    rec.kind = kind;
    rec.serial = nextSerial_++;
    rec.part = &part;
    return rec;
  }
  void followEntities();
  void pushBodies(float dt);
  void moveCharacters(float dt);
  void moveCharacter(CharacterRecord& rec, float dt);
  void writeBack();
  void collectEvents();
  Vec3 velocityOf(const WorldObject& o) const;

  PhysicsSettings settings_;
  // Bullet's default pools (4,096 contact manifolds and as many collision algorithms, 7 MB
  // cleared up front) cost every scene, the empty one before the first load included, a few
  // milliseconds; past these smaller pools the dispatcher takes from the heap as it does past
  // the default ones.
  static btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
  }
  btDefaultCollisionConfiguration config_{poolSizes()};
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::map<const CollisionMesh*, MeshShapes> meshes_;
  std::vector<std::unique_ptr<ShapeRecord>> shapes_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::unique_ptr<CharacterRecord>> characters_;
  PhysicsEvents events_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace gloam::physics_detail
