// Each step's sync with entities: shapes and kinematic bodies follow them, dynamic bodies are pushed and write back.
#include "host/physics/bullet_world.h"

namespace gloam::physics_detail {

// Keeps entities and Bullet objects in line, in both directions. Before the simulation, standalone
// shapes and bodies take over their entities' transforms; afterwards writeBack copies the dynamic
// bodies' results to the entities. What was written is remembered in placed and velocityWritten,
// so the next pushBodies can tell an outside change from Bullet's own result.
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
    // Must come first, since the rest of the loop relies on rec->kinematic being current.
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
    // A velocity field changed since writeBack wins; otherwise Bullet's own value carries on. An
    // acceleration of 10 over a dt of 0.02 then adds 0.2.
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
    // Read back from the entity, not copied from t: sameTransform compares exactly, so rounding in
    // the conversions would look like a move on the next step.
    rec->placed = transformOf(e);
    rec->body->velocity = ours(rec->rigid->getLinearVelocity());
    rec->velocityWritten = rec->body->velocity;
  }
}

}  // namespace gloam::physics_detail
