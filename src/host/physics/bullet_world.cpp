// The scene's physics world on Bullet: collision objects for shapes, rigid bodies for physics
// bodies (their solid shapes as one compound), a swept capsule for the character body, the
// ray cast, and the step that moves everything and reports triggers and collisions.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "host/content/content_error.h"
#include "host/host.h"
#include "host/physics/bare_ray.h"
#include "host/physics/character_body.h"
#include "host/physics/character_motion.h"
#include "host/physics/obj_mesh.h"
#include "host/physics/physics.h"
#include "host/physics/physics_events.h"
#include "host/physics/world_link.h"
#include "host/scene/scene.h"

namespace gloam {

namespace physics_detail {

namespace {

// Collision groups: who may touch whom. Queries (rays, sweeps) carry their own group.
enum Group : int { kStatic = 1, kBody = 2, kCharacter = 4, kTrigger = 8, kQuery = 16 };
// Pairs that can raise no event and need no response are never made: the character meets
// static and kinematic things through its own sweeps, which carry the query group.
constexpr int kStaticMask = kBody | kQuery;
constexpr int kDynamicMask = kStatic | kBody | kCharacter | kTrigger | kQuery;
constexpr int kKinematicMask = kBody | kTrigger | kQuery;
constexpr int kCharacterMask = kBody | kTrigger | kQuery;
constexpr int kTriggerMask = kBody | kCharacter | kQuery;
constexpr float kTouchDistance = 0.01f;  // contact points closer than this count as touching
constexpr float kMaxRay = 1e5f;

btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 ours(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat ours(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

btTransform transformOf(const Entity& e) { return btTransform(bt(glm::normalize(e.rotation())), bt(e.position())); }

// Where a shape sits: its entity's transform, moved by the scaled centre offset.
btTransform transformOf(const CollisionShape& s) {
  const Entity& e = s.entity();
  const Quat r = glm::normalize(e.rotation());
  return btTransform(bt(r), bt(e.position() + r * (s.center * e.lossyScale())));
}

bool sameTransform(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

enum class Kind { Shape, Trigger, Body, Character };

struct BodyRecord;

struct WorldObject : LinkedRecord {
  Kind kind = Kind::Shape;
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

const WorldObject& objectOf(const btCollisionObject* o) { return *static_cast<const WorldObject*>(o->getUserPointer()); }

template <class Record>
void eraseRecord(std::vector<std::unique_ptr<Record>>& list, Record* rec) {
  const std::size_t i = rec->index;
  std::swap(list[i], list.back());
  list[i]->index = i;
  list.pop_back();
}


// Whether a candidate of a character's query is one of the character's own shapes (a shape
// authored on the player as well would otherwise hold it in place).
bool ownedBy(const btBroadphaseProxy* proxy, const Entity& self) {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const Entity& e = objectOf(o).part->entity();
  return &e == &self || e.isDescendantOf(self);
}

// Sweep results that ignore surfaces the capsule is moving away from or along.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& dir, const Entity& self)
      : ClosestConvexResultCallback({0, 0, 0}, {0, 0, 0}), dir_(dir), self_(self) {
    m_collisionFilterGroup = kQuery;
    m_collisionFilterMask = kStatic | kBody;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ClosestConvexResultCallback::needsCollision(proxy) && !ownedBy(proxy, self_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(dir_) > -1e-4f) return 1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  btVector3 dir_;
  const Entity& self_;
};

// The deepest overlap of the capsule with a solid shape.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
  DeepestContact(const btCollisionObject* self, const Entity& owner) : self_(self), owner_(owner) {
    m_collisionFilterGroup = kQuery;
    m_collisionFilterMask = kStatic | kBody;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ContactResultCallback::needsCollision(proxy) && !ownedBy(proxy, owner_);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int, const btCollisionObjectWrapper*, int,
                           int) override {
    const float d = cp.getDistance();
    if (d >= depth) return 0;
    depth = d;
    push = (a->getCollisionObject() == self_ ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * -d;
    return 0;
  }
  const btCollisionObject* self_;
  const Entity& owner_;
  float depth = 0;
  btVector3 push{0, 0, 0};
};

// Closest ray hit, remembering which child of a compound was hit.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, bool hitTriggers) : ClosestRayResultCallback(from, to) {
    m_collisionFilterGroup = kQuery;
    m_collisionFilterMask = kStatic | kBody | kCharacter | (hitTriggers ? kTrigger : 0);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  int child = -1;
};

class BulletWorld final : public PhysicsWorld, public WorldLink {
 public:
  explicit BulletWorld(const PhysicsSettings& settings) : settings_(settings) {
    world_.setForceUpdateAllAabbs(false);  // resting shapes keep their boxes
    world_.setGravity(bt(settings_.gravity));
  }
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
  Record& newRecord(std::vector<std::unique_ptr<Record>>& list, Kind kind, Part& part) {
    list.push_back(std::make_unique<Record>());
    Record& rec = *list.back();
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
  btDefaultCollisionConfiguration config_;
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

BulletWorld::~BulletWorld() {
  // Parts that outlive the world must not reach back into it.
  for (auto& s : shapes_) {
    if (s->object) world_.removeCollisionObject(s->object.get());
    s->shape->handle = nullptr;
  }
  for (auto& b : bodies_) {
    world_.removeRigidBody(b->rigid.get());
    b->body->handle = nullptr;
  }
  for (auto& c : characters_) {
    world_.removeCollisionObject(c->object.get());
    c->character->handle = nullptr;
  }
}

// ---- Shapes ----

btBvhTriangleMeshShape& BulletWorld::meshShape(const CollisionShape& s) {
  std::shared_ptr<const CollisionMesh> data = s.meshData();
  MeshShapes& m = meshes_[data.get()];
  if (!m.bvh) {
    m.data = data;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(data->triangleCount());
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(data->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;
    m.arrays = std::make_unique<btTriangleIndexVertexArray>();
    m.arrays->addIndexedMesh(part, PHY_INTEGER);
    m.bvh = std::make_unique<btBvhTriangleMeshShape>(m.arrays.get(), true);
  }
  return *m.bvh;
}

std::unique_ptr<btCollisionShape> BulletWorld::buildShape(const CollisionShape& s, bool partOfBody) {
  const Vec3 scale = glm::abs(s.entity().lossyScale());
  if (s.shape == "sphere") return std::make_unique<btSphereShape>(s.radius * std::max({scale.x, scale.y, scale.z}));
  if (s.shape == "capsule") {
    const float r = s.radius * std::max(scale.x, scale.z);
    return std::make_unique<btCapsuleShape>(r, std::max(0.0f, s.height * scale.y - 2 * r));
  }
  if (s.shape == "mesh") {
    btBvhTriangleMeshShape& mesh = meshShape(s);
    const btVector3 meshScale = bt(glm::abs(s.size) * scale);
    if (!partOfBody) return std::make_unique<btScaledBvhTriangleMeshShape>(&mesh, meshScale);
    // Moving bodies cannot carry a concave mesh: they get its convex hull.
    const CollisionMesh& data = *s.meshData();
    auto hull = std::make_unique<btConvexHullShape>(&data.vertices[0].x, static_cast<int>(data.vertices.size()), sizeof(Vec3));
    hull->setLocalScaling(meshScale);
    return hull;
  }
  const Vec3 half = glm::abs(s.size) * scale * 0.5f;
  auto box = std::make_unique<btBoxShape>(bt(half));
  box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z})));
  return box;
}

void BulletWorld::join(CollisionShape& s) {
  std::unique_ptr<btCollisionShape> collision;
  PhysicsBody* owner = s.isTrigger ? nullptr : s.owningBody();
  auto* body = owner ? static_cast<BodyRecord*>(owner->handle) : nullptr;
  try {
    collision = buildShape(s, body != nullptr);
  } catch (const ContentError& e) {
    s.scene().host().log.error(e.what());
    return;
  }
  ShapeRecord& rec = newRecord(shapes_, s.isTrigger ? Kind::Trigger : Kind::Shape, s);
  rec.shape = &s;
  rec.collision = std::move(collision);
  rec.collision->setUserPointer(&rec);
  s.handle = &rec;
  if (body) attach(*body, rec);
  else addStandalone(rec);
}

void BulletWorld::addStandalone(ShapeRecord& rec) {
  rec.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *rec.object;
  o.setCollisionShape(rec.collision.get());
  o.setUserPointer(&rec);
  int flags = rec.shape->entity().isStatic ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (rec.kind == Kind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  o.setWorldTransform(transformOf(*rec.shape));
  const bool trigger = rec.kind == Kind::Trigger;
  world_.addCollisionObject(&o, trigger ? kTrigger : kStatic, trigger ? kTriggerMask : kStaticMask);
  o.forceActivationState(ISLAND_SLEEPING);  // its box is kept until it moves
}

void BulletWorld::removeStandalone(ShapeRecord& rec) {
  if (!rec.object) return;
  world_.removeCollisionObject(rec.object.get());
  wakeAround(*rec.object);
  rec.object.reset();
}

void BulletWorld::leave(CollisionShape& s) {
  auto* rec = static_cast<ShapeRecord*>(s.handle);
  if (rec->body) detach(*rec);
  else removeStandalone(*rec);
  forgetShape(*rec);
}

void BulletWorld::forgetShape(ShapeRecord& rec) {
  events_.forget(rec.serial);
  rec.shape->handle = nullptr;
  eraseRecord(shapes_, &rec);
}

void BulletWorld::wakeAround(const btCollisionObject& gone) {
  btVector3 lo, hi;
  gone.getCollisionShape()->getAabb(gone.getWorldTransform(), lo, hi);
  for (auto& b : bodies_) {
    btVector3 blo, bhi;
    b->rigid->getAabb(blo, bhi);
    if (!b->kinematic && TestAabbAgainstAabb2(lo, hi, blo, bhi)) b->rigid->activate(true);
  }
}

// ---- Bodies ----

void BulletWorld::join(PhysicsBody& b) {
  BodyRecord& rec = newRecord(bodies_, Kind::Body, b);
  rec.body = &b;
  rec.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, rec.compound.get());
  rec.rigid = std::make_unique<btRigidBody>(info);
  rec.rigid->setUserPointer(&rec);
  rec.rigid->setFlags(rec.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rec.placed = transformOf(b.entity());
  rec.rigid->setWorldTransform(rec.placed);
  rec.rigid->setLinearVelocity(bt(b.velocity));
  rec.velocityWritten = b.velocity;
  b.handle = &rec;
  // Solid shapes already in the world below this body become part of it.
  std::vector<Entity*> subtree{&b.entity()};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (Entity* c : subtree[i]->children()) subtree.push_back(c);
  for (Entity* e : subtree)
    for (CollisionShape* s : e->getAll<CollisionShape>()) {
      auto* sr = static_cast<ShapeRecord*>(s->handle);
      if (!sr || sr->kind != Kind::Shape || sr->body || s->owningBody() != &b) continue;
      removeStandalone(*sr);
      sr->collision = buildShape(*s, true);
      sr->collision->setUserPointer(sr);
      attach(rec, *sr);
    }
  rebuild(rec);
}

void BulletWorld::attach(BodyRecord& body, ShapeRecord& rec) {
  const btTransform local = transformOf(body.body->entity()).inverse() * transformOf(*rec.shape);
  body.compound->addChildShape(local, rec.collision.get());
  body.children.push_back(&rec);
  rec.body = &body;
  if (body.rigid->getWorldArrayIndex() >= 0) rebuild(body);
}

void BulletWorld::detach(ShapeRecord& rec) {
  BodyRecord& body = *rec.body;
  body.compound->removeChildShape(rec.collision.get());
  std::erase(body.children, &rec);
  rec.body = nullptr;
  rebuild(body);
}

// Takes the body out of the world and puts it back with its current shapes and kinematic flag.
void BulletWorld::rebuild(BodyRecord& rec) {
  btRigidBody& r = *rec.rigid;
  if (r.getWorldArrayIndex() >= 0) world_.removeRigidBody(&r);
  rec.kinematic = rec.body->isKinematic;
  rec.compound->recalculateLocalAabb();
  if (rec.kinematic) {
    r.setMassProps(0, {0, 0, 0});
    r.setCollisionFlags(r.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    r.setLinearVelocity({0, 0, 0});
    r.setAngularVelocity({0, 0, 0});
    r.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    if (rec.compound->getNumChildShapes() > 0) rec.compound->calculateLocalInertia(rec.body->mass, inertia);
    r.setMassProps(rec.body->mass, inertia);
    r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    r.forceActivationState(ACTIVE_TAG);
    r.setDeactivationTime(0);
  }
  r.updateInertiaTensor();
  world_.addRigidBody(&r, kBody, rec.kinematic ? kKinematicMask : kDynamicMask);
}

void BulletWorld::kinematicChanged(PhysicsBody& b) {
  auto& rec = *static_cast<BodyRecord*>(b.handle);
  if (rec.kinematic != b.isKinematic) rebuild(rec);
}

void BulletWorld::leave(PhysicsBody& b) {
  auto* rec = static_cast<BodyRecord*>(b.handle);
  world_.removeRigidBody(rec->rigid.get());
  wakeAround(*rec->rigid);
  // Its shapes stay in the world on their own while their entities stay active.
  for (ShapeRecord* s : std::vector<ShapeRecord*>(rec->children)) {
    rec->compound->removeChildShape(s->collision.get());
    s->body = nullptr;
    if (!s->shape->entity().activeInHierarchy() || s->shape->pendingDestroy()) {
      forgetShape(*s);
      continue;
    }
    s->collision = buildShape(*s->shape, false);
    s->collision->setUserPointer(s);
    addStandalone(*s);
  }
  events_.forget(rec->serial);
  b.handle = nullptr;
  eraseRecord(bodies_, rec);
}

// ---- Character ----

void BulletWorld::join(CharacterBody& c) {
  CharacterRecord& rec = newRecord(characters_, Kind::Character, c);
  rec.character = &c;
  rec.capsule = std::make_unique<btCapsuleShape>(c.radius, std::max(0.0f, c.height - 2 * c.radius));
  rec.object = std::make_unique<btCollisionObject>();
  rec.object->setCollisionShape(rec.capsule.get());
  rec.object->setUserPointer(&rec);
  rec.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  rec.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(c.entity().position())));
  world_.addCollisionObject(rec.object.get(), kCharacter, kCharacterMask);
  rec.object->forceActivationState(DISABLE_DEACTIVATION);
  c.handle = &rec;
}

void BulletWorld::leave(CharacterBody& c) {
  auto* rec = static_cast<CharacterRecord*>(c.handle);
  world_.removeCollisionObject(rec->object.get());
  wakeAround(*rec->object);
  events_.forget(rec->serial);
  c.handle = nullptr;
  eraseRecord(characters_, rec);
}

class CharacterSweeper final : public CapsuleSweeper {
 public:
  CharacterSweeper(BulletWorld& world, CharacterRecord& rec) : world_(world), rec_(rec) {}

  std::optional<SweepHit> sweep(Vec3 from, Vec3 to) const override {
    const btVector3 a = bt(from), b = bt(to);
    if ((b - a).length2() < 1e-12f) return std::nullopt;
    SweepCallback cb((b - a).normalized(), rec_.character->entity());
    world_.world_.convexSweepTest(rec_.capsule.get(), btTransform(btQuaternion::getIdentity(), a),
                                  btTransform(btQuaternion::getIdentity(), b), cb);
    if (!cb.hasHit()) return std::nullopt;
    return SweepHit{static_cast<float>(cb.m_closestHitFraction), ours(cb.m_hitNormalWorld.normalized())};
  }

  Vec3 penetration(Vec3 at) const override {
    btVector3 pos = bt(at);
    for (int i = 0; i < 4; ++i) {
      rec_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
      DeepestContact cb(rec_.object.get(), rec_.character->entity());
      world_.world_.contactTest(rec_.object.get(), cb);
      if (cb.depth > -kSkin) break;
      pos += cb.push;
    }
    return ours(pos) - at;
  }

 private:
  BulletWorld& world_;
  CharacterRecord& rec_;
};

void BulletWorld::moveCharacter(CharacterRecord& rec, float dt) {
  CharacterBody& c = *rec.character;
  Entity& e = c.entity();
  const Vec3 before = e.position();
  Vec3 after = before;
  if (c.canMove) {
    const Input& input = c.scene().host().input;
    c.turn(input.lookAxis(), dt);
    CapsuleState state{before, c.verticalSpeed, c.grounded_};
    state = moveCapsule(CharacterSweeper(*this, rec), state, {c.walkDisplacement(input.moveAxis(), dt), c.stepHeight, settings_.gravity.y, dt});
    c.verticalSpeed = state.verticalSpeed;
    c.grounded_ = state.grounded;
    after = state.centre;
    e.setPosition(after);
  }
  rec.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(after)));
  rec.velocity = (after - before) / dt;
}

void BulletWorld::moveCharacters(float dt) {
  for (std::size_t i = 0; i < characters_.size(); ++i) moveCharacter(*characters_[i], dt);
}

// ---- Step ----

void BulletWorld::followEntities() {
  for (auto& s : shapes_) {
    if (!s->object || s->shape->entity().isStatic) continue;
    const btTransform t = transformOf(*s->shape);
    btCollisionObject& o = *s->object;
    if (sameTransform(t, o.getWorldTransform())) {
      if (o.getActivationState() != ISLAND_SLEEPING) o.forceActivationState(ISLAND_SLEEPING);
      continue;
    }
    o.setWorldTransform(t);
    o.forceActivationState(ACTIVE_TAG);  // updates its box and wakes what rests on it
  }
}

void BulletWorld::pushBodies(float dt) {
  const btVector3 gravity = bt(settings_.gravity);
  for (auto& rec : bodies_) {
    PhysicsBody& b = *rec->body;
    btRigidBody& r = *rec->rigid;
    if (rec->kinematic != b.isKinematic) rebuild(*rec);
    const btTransform t = transformOf(b.entity());
    if (rec->kinematic) {
      r.setWorldTransform(t);
      continue;
    }
    if (!sameTransform(t, rec->placed)) {  // moved by a behaviour: the body goes there
      r.setWorldTransform(t);
      r.setInterpolationWorldTransform(t);
      r.activate(true);
    }
    btVector3 v = b.velocity != rec->velocityWritten ? bt(b.velocity) : r.getLinearVelocity();
    if (rec->acceleration != Vec3(0, 0, 0)) v += bt(rec->acceleration) * dt;
    if (v != r.getLinearVelocity()) {
      r.setLinearVelocity(v);
      r.activate(true);
    }
    rec->acceleration = {0, 0, 0};
    r.setGravity(b.useGravity ? gravity : btVector3(0, 0, 0));
    rec->velocityBefore = ours(v);
  }
}

void BulletWorld::writeBack() {
  for (auto& rec : bodies_) {
    if (rec->kinematic) continue;
    const btTransform& t = rec->rigid->getWorldTransform();
    Entity& e = rec->body->entity();
    e.setPosition(ours(t.getOrigin()));
    e.setRotation(glm::normalize(ours(t.getRotation())));
    rec->placed = transformOf(e);
    rec->body->velocity = ours(rec->rigid->getLinearVelocity());
    rec->velocityWritten = rec->body->velocity;
  }
}

void BulletWorld::step(float dt) {
  if (dt <= 0) return;
  world_.setGravity(bt(settings_.gravity));
  followEntities();
  pushBodies(dt);
  moveCharacters(dt);
  world_.stepSimulation(dt, 0);
  writeBack();
  collectEvents();
}

Vec3 BulletWorld::velocityOf(const WorldObject& o) const {
  if (o.kind == Kind::Character) return static_cast<const CharacterRecord&>(o).velocity;
  if (o.kind != Kind::Body) return {0, 0, 0};
  const auto& b = static_cast<const BodyRecord&>(o);
  return b.kinematic ? ours(b.rigid->getLinearVelocity()) : b.velocityBefore;
}

void BulletWorld::collectEvents() {
  std::vector<TriggerOverlap> overlaps;
  std::vector<Touch> touches;
  const int n = dispatcher_.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
    int closest = -1;
    for (int p = 0; p < m->getNumContacts(); ++p)
      if (closest < 0 || m->getContactPoint(p).getDistance() < m->getContactPoint(closest).getDistance()) closest = p;
    if (closest < 0) continue;
    const btManifoldPoint& point = m->getContactPoint(closest);
    const WorldObject& a = objectOf(m->getBody0());
    const WorldObject& b = objectOf(m->getBody1());
    const bool aTrigger = a.kind == Kind::Trigger, bTrigger = b.kind == Kind::Trigger;
    if (aTrigger || bTrigger) {
      const WorldObject& trigger = aTrigger ? a : b;
      const WorldObject& mover = aTrigger ? b : a;
      const bool own = mover.kind == Kind::Body && static_cast<const ShapeRecord&>(trigger).shape->owningBody() == mover.part;
      if (point.getDistance() <= 0 && !own) overlaps.push_back({trigger.party(), mover.party()});
      continue;
    }
    const auto dynamic = [](const WorldObject& o) { return o.kind == Kind::Body && !static_cast<const BodyRecord&>(o).kinematic; };
    if (point.getDistance() < kTouchDistance && (dynamic(a) || dynamic(b)))
      touches.push_back({a.party(), b.party(), velocityOf(a), velocityOf(b), ours(point.getPositionWorldOnB())});
  }
  events_.update(std::move(overlaps), std::move(touches));
}

// ---- Rays ----

std::optional<RayHit> BulletWorld::rayCast(const Ray& ray, float maxDistance) const {
  const float len = glm::length(ray.direction);
  if (len < 1e-9f || !(maxDistance > 0)) return std::nullopt;
  const float reach = std::min(maxDistance, kMaxRay);
  const btVector3 from = bt(ray.origin), to = bt(ray.origin + ray.direction / len * reach);
  RayCallback cb(from, to, settings_.raysHitTriggers);
  world_.rayTest(from, to, cb);
  if (!cb.hasHit()) return std::nullopt;
  const WorldObject& o = objectOf(cb.m_collisionObject);
  RayHit hit;
  hit.point = ours(cb.m_hitPointWorld);
  hit.normal = ours(cb.m_hitNormalWorld.normalized());
  hit.distance = cb.m_closestHitFraction * reach;
  const ShapeRecord* shape = nullptr;
  if (o.kind == Kind::Body) {
    const auto& body = static_cast<const BodyRecord&>(o);
    if (cb.child >= 0 && cb.child < body.compound->getNumChildShapes())
      shape = static_cast<const ShapeRecord*>(body.compound->getChildShape(cb.child)->getUserPointer());
    hit.bodyEntity = &body.body->entity();
  } else if (o.kind != Kind::Character) {
    shape = static_cast<const ShapeRecord*>(&o);
  }
  if (shape) {
    hit.shape = shape->shape;
    hit.entity = &shape->shape->entity();
  } else {
    hit.entity = &o.part->entity();
  }
  if (!hit.bodyEntity) {
    const PhysicsBody* owner = shape ? shape->shape->owningBody() : nullptr;
    hit.bodyEntity = owner ? &owner->entity() : hit.entity;
  }
  return hit;
}

bool BulletWorld::bareRayTest(const Ray& ray, float maxDistance) const {
  const btVector3 from = bt(ray.origin), to = bt(ray.origin + glm::normalize(ray.direction) * maxDistance);
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  cb.m_collisionFilterGroup = kQuery;
  world_.rayTest(from, to, cb);
  return cb.hasHit();
}

}  // namespace
}  // namespace physics_detail

std::unique_ptr<PhysicsWorld> PhysicsWorld::create(const PhysicsSettings& settings) {
  return std::make_unique<physics_detail::BulletWorld>(settings);
}

bool bareBulletRayTest(const PhysicsWorld& world, const Ray& ray, float maxDistance) {
  const auto* bullet = dynamic_cast<const physics_detail::BulletWorld*>(&world);
  return bullet && bullet->bareRayTest(ray, maxDistance);
}

}  // namespace gloam
