// Collision shapes in the Bullet world: building their Bullet shapes, joining and leaving alone or in a body.
#include <algorithm>

#include "host/content/content_error.h"
#include "host/host.h"
#include "host/physics/bullet_world.h"
#include "host/scene/scene.h"

namespace gloam::physics_detail {

// Builds Bullet shapes and brings them into and out of the world. join puts a shape into its
// body's compound, or gives it a collision object of its own if it is a trigger or has no joined
// body; leave undoes this and drops the record. meshShape builds one BVH per mesh and caches it in
// meshes_, where the entry also holds the mesh data, because Bullet's arrays point into its
// vertices and indices without copying them.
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
    // Bullet wants the length between the centres of the round ends: height 2 with radius 0.5
    // gives 1. If the height is below two radii the result is 0, which leaves a sphere.
    return std::make_unique<btCapsuleShape>(r, std::max(0.0f, s.height * scale.y - 2 * r));
  }
  if (s.shape == "mesh") {
    btBvhTriangleMeshShape& mesh = meshShape(s);
    const btVector3 meshScale = bt(glm::abs(s.size) * scale);
    // The wrapper carries the scale, so the shared BVH stays unscaled for other users.
    if (!partOfBody) return std::make_unique<btScaledBvhTriangleMeshShape>(&mesh, meshScale);
    // Moving bodies cannot carry a concave mesh: they get its convex hull.
    const CollisionMesh& data = *s.meshData();
    auto hull =
        std::make_unique<btConvexHullShape>(&data.vertices[0].x, static_cast<int>(data.vertices.size()), sizeof(Vec3));
    hull->setLocalScaling(meshScale);
    return hull;
  }
  const Vec3 half = glm::abs(s.size) * scale * 0.5f;
  auto box = std::make_unique<btBoxShape>(bt(half));
  // The margin lies inside the box and must not exceed its smallest half extent: a plate 0.02
  // thick gets 0.01.
  box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z})));
  return box;
}

void BulletWorld::join(CollisionShape& s) {
  std::unique_ptr<btCollisionShape> collision;
  PhysicsBody* owner = s.isTrigger ? nullptr : s.owningBody();
  // The handle is null while the owner has not joined, and the shape then starts out alone.
  auto* body = owner ? static_cast<BodyRecord*>(owner->handle) : nullptr;
  // The shape is built before any record exists, so a failure leaves nothing to undo.
  try {
    collision = buildShape(s, body != nullptr);
  } catch (const ContentError& e) {
    s.scene().host().log.error(e.what());
    return;
  }
  ShapeRecord& rec = newRecord(shapes_, s.isTrigger ? ObjectKind::Trigger : ObjectKind::Shape, s);
  rec.shape = &s;
  rec.collision = std::move(collision);
  // rayCast reads this pointer from a compound's child to find the record.
  rec.collision->setUserPointer(&rec);
  s.handle = &rec;
  if (body)
    attach(*body, rec);
  else
    addStandalone(rec);
}

void BulletWorld::addStandalone(ShapeRecord& rec) {
  rec.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *rec.object;
  o.setCollisionShape(rec.collision.get());
  o.setUserPointer(&rec);
  int flags =
      rec.shape->entity().isStatic ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (rec.kind == ObjectKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  o.setWorldTransform(transformOf(*rec.shape));
  const bool trigger = rec.kind == ObjectKind::Trigger;
  world_.addCollisionObject(&o, trigger ? kTrigger : kStatic, trigger ? kTriggerMask : kStaticMask);
  o.forceActivationState(ISLAND_SLEEPING);  // its box is kept until it moves
}

void BulletWorld::removeStandalone(ShapeRecord& rec) {
  if (!rec.object) return;
  world_.removeCollisionObject(rec.object.get());
  // Sleeping bodies that rested on the object would otherwise hang in the air. The object must
  // still exist here, as its box is needed.
  wakeAround(*rec.object);
  rec.object.reset();
}

void BulletWorld::leave(CollisionShape& s) {
  auto* rec = static_cast<ShapeRecord*>(s.handle);
  if (rec->body)
    detach(*rec);
  else
    removeStandalone(*rec);
  forgetShape(*rec);
}

// Erasing comes last because it destroys rec. The handle is cleared so that the part no longer
// points at the freed record.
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
    // Any overlap of the boxes is enough, so a body that was merely close may be woken as well.
    if (!b->kinematic && TestAabbAgainstAabb2(lo, hi, blo, bhi)) b->rigid->activate(true);
  }
}

}  // namespace gloam::physics_detail
