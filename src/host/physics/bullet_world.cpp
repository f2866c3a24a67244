// The Bullet world as a whole: its tear-down, the order of one step, and its creation for a scene.
#include "host/physics/bullet_world.h"

#include "host/physics/character_body.h"

namespace gloam::physics_detail {

void BulletWorld::quietProfiler() {
  btSetCustomEnterProfileZoneFunc([](const char*) {});
  btSetCustomLeaveProfileZoneFunc([] {});
}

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

}  // namespace gloam::physics_detail

namespace gloam {

std::unique_ptr<PhysicsWorld> PhysicsWorld::create(const PhysicsSettings& settings) {
  return std::make_unique<physics_detail::BulletWorld>(settings);
}

}  // namespace gloam
