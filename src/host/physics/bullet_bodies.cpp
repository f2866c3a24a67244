// Physics bodies in the Bullet world: a rigid body over its solid shapes' compound, rebuilt when they change.
#include <vector>

#include "host/physics/bullet_world.h"
#include "host/scene/entity.h"

namespace gloam::physics_detail {

// Builds the body around an empty compound, adopts the shapes below it that it owns, then lets
// rebuild add it to the world once.
void BulletWorld::join(PhysicsBody& b) {
  BodyRecord& rec = newRecord(bodies_, ObjectKind::Body, b);
  rec.body = &b;
  rec.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, rec.compound.get());
  rec.rigid = std::make_unique<btRigidBody>(info);
  rec.rigid->setUserPointer(&rec);
  // Without this flag Bullet gives the body the world's gravity whenever addRigidBody runs.
  rec.rigid->setFlags(rec.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rec.placed = transformOf(b.entity());
  rec.rigid->setWorldTransform(rec.placed);
  rec.rigid->setLinearVelocity(bt(b.velocity));
  rec.velocityWritten = b.velocity;
  b.handle = &rec;
  // Solid shapes already in the world below this body become part of it.
  std::vector<Entity*> subtree{&b.entity()};
  // Breadth-first walk over a growing vector; indexing stays valid when push_back reallocates.
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (Entity* c : subtree[i]->children()) subtree.push_back(c);
  for (Entity* e : subtree)
    for (CollisionShape* s : e->getAll<CollisionShape>()) {
      auto* sr = static_cast<ShapeRecord*>(s->handle);
      // Skips shapes without a shape record, already attached, or owned by another body.
      if (!sr || sr->kind != ObjectKind::Shape || sr->body || s->owningBody() != &b) continue;
      removeStandalone(*sr);
      sr->collision = buildShape(*s, true);
      sr->collision->setUserPointer(sr);
      attach(rec, *sr);
    }
  rebuild(rec);
}

void BulletWorld::attach(BodyRecord& body, ShapeRecord& rec) {
  // The shape's pose relative to the body: unrotated, a body at x = 5 and a shape at x = 7 give an
  // offset of 2.
  const btTransform local = transformOf(body.body->entity()).inverse() * transformOf(*rec.shape);
  body.compound->addChildShape(local, rec.collision.get());
  body.children.push_back(&rec);
  rec.body = &body;
  // During join the body is not in the world yet, so adopting many shapes costs a single rebuild
  // at the end.
  if (body.rigid->getWorldArrayIndex() >= 0) rebuild(body);
}

// The record must be attached. It keeps its collision shape but is not put back into the world
// here.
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
  // The collision group and mask are given when a body is added, so a changed kinematic flag needs
  // a removal and a new add.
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
    // With no child shapes the inertia stays zero, which Bullet takes as no turning under torque.
    if (rec.compound->getNumChildShapes() > 0) rec.compound->calculateLocalInertia(rec.body->mass, inertia);
    r.setMassProps(rec.body->mass, inertia);
    r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Forced because a plain state change is ignored while DISABLE_DEACTIVATION is set, as it is
    // after a kinematic spell.
    r.forceActivationState(ACTIVE_TAG);
    r.setDeactivationTime(0);
  }
  r.updateInertiaTensor();
  world_.addRigidBody(&r, kBody, rec.kinematic ? kKinematicMask : kDynamicMask);
}

void BulletWorld::kinematicChanged(PhysicsBody& b) {
  auto& rec = *static_cast<BodyRecord*>(b.handle);
  // rec.kinematic holds the flag of the last rebuild, so an unchanged flag costs nothing.
  if (rec.kinematic != b.isKinematic) rebuild(rec);
}

void BulletWorld::leave(PhysicsBody& b) {
  auto* rec = static_cast<BodyRecord*>(b.handle);
  world_.removeRigidBody(rec->rigid.get());
  wakeAround(*rec->rigid);
  // Its shapes stay in the world on their own while their entities stay active.
  for (ShapeRecord* s : std::vector<ShapeRecord*>(rec->children)) {
    // The compound holds a raw pointer, so the child leaves it before its collision shape is
    // replaced or forgotten.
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
  // The serial is read from the record, so this comes before the record is erased.
  events_.forget(rec->serial);
  b.handle = nullptr;
  eraseRecord(bodies_, rec);
}

}  // namespace gloam::physics_detail
