// Ray casts in the Bullet world: the nearest hit with its shape and body, and Bullet's bare test.
#include <algorithm>

#include "host/physics/bare_ray.h"
#include "host/physics/bullet_world.h"

namespace gloam::physics_detail {

namespace {

// Answers ray queries against the Bullet world. rayCast reports the nearest hit and uses the child
// index kept by RayCallback to get from a body's compound to the one shape that was struck.
// bareRayTest only says whether anything was hit, and its free wrapper returns false for a world
// that is not a BulletWorld.
constexpr float kMaxRay = 1e5f;

// Closest ray hit, remembering which child of a compound was hit.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, bool hitTriggers) : ClosestRayResultCallback(from, to) {
    m_collisionFilterGroup = kQuery;
    m_collisionFilterMask = kStatic | kBody | kCharacter | (hitTriggers ? kTrigger : 0);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Bullet passes the child index of a compound as the triangle index, and no shape info for a
    // lone convex shape. Only hits nearer than the last arrive here, so the final value belongs to
    // the nearest one.
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  int child = -1;
};

}  // namespace

std::optional<RayHit> BulletWorld::rayCast(const Ray& ray, float maxDistance) const {
  const float len = glm::length(ray.direction);
  // Written as a negation so that a NaN distance is refused too.
  if (len < 1e-9f || !(maxDistance > 0)) return std::nullopt;
  // Keeps the end point finite when the caller passes an infinite distance.
  const float reach = std::min(maxDistance, kMaxRay);
  const btVector3 from = bt(ray.origin), to = bt(ray.origin + ray.direction / len * reach);
  RayCallback cb(from, to, settings_.raysHitTriggers);
  world_.rayTest(from, to, cb);
  if (!cb.hasHit()) return std::nullopt;
  const WorldObject& o = objectOf(cb.m_collisionObject);
  RayHit hit;
  hit.point = ours(cb.m_hitPointWorld);
  hit.normal = ours(cb.m_hitNormalWorld.normalized());
  // The fraction is relative to the shortened ray: 0.25 of a reach of 20 gives 5.
  hit.distance = cb.m_closestHitFraction * reach;
  const ShapeRecord* shape = nullptr;
  if (o.kind == ObjectKind::Body) {
    const auto& body = static_cast<const BodyRecord&>(o);
    if (cb.child >= 0 && cb.child < body.compound->getNumChildShapes())
      shape = static_cast<const ShapeRecord*>(body.compound->getChildShape(cb.child)->getUserPointer());
    hit.bodyEntity = &body.body->entity();
  } else if (o.kind != ObjectKind::Character) {
    shape = static_cast<const ShapeRecord*>(&o);
  }
  if (shape) {
    hit.shape = shape->shape;
    hit.entity = &shape->shape->entity();
  } else {
    hit.entity = &o.part->entity();
  }
  if (!hit.bodyEntity) {
    // A trigger stands alone in Bullet even when it belongs to a body, so its owner is looked up
    // here. Without an owner the hit entity itself is used.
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

}  // namespace gloam::physics_detail

namespace gloam {

bool bareBulletRayTest(const PhysicsWorld& world, const Ray& ray, float maxDistance) {
  const auto* bullet = dynamic_cast<const physics_detail::BulletWorld*>(&world);
  return bullet && bullet->bareRayTest(ray, maxDistance);
}

}  // namespace gloam
