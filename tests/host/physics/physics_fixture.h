// Small physics scenes built in code: shapes and bodies configured before they join the world,
// a behaviour that records what the world tells it, and fixed physics steps.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/physics/character_body.h"
#include "host/physics/physics.h"
#include "host/scene/scene.h"

namespace gloam::testing {

struct PhysicsRecorder : Behaviour {
  GLOAM_PART(PhysicsRecorder)
 public:
  std::vector<std::string> entered, exited;
  std::vector<Collision> collisions;
  void onBodyEntered(Entity& body) override { entered.push_back(body.name); }
  void onBodyExited(Entity& body) override { exited.push_back(body.name); }
  void onCollision(const Collision& c) override { collisions.push_back(c); }
};

// The engine's own parts only: physics needs no game behaviour.
inline const Registry& hostPartsRegistry() {
  static const Registry registry = [] {
    Registry r;
    registerHostParts(r);
    return r;
  }();
  return registry;
}

inline std::unique_ptr<Host> makePhysicsHost(std::string contentDir = GLOAM_CONTENT_DIR) {
  HostOptions o;
  o.contentDir = std::move(contentDir);
  o.echoLog = false;
  return std::make_unique<Host>(hostPartsRegistry(), std::move(o));
}

class PhysicsTest : public ::testing::Test {
 protected:
  explicit PhysicsTest(std::string contentDir = GLOAM_CONTENT_DIR) : host_(makePhysicsHost(std::move(contentDir))) {
    scene().file = "test-scene.json";
  }

  Host& host() { return *host_; }
  Scene& scene() { return host_->scene(); }
  PhysicsWorld& world() { return scene().physics(); }

  Entity& entity(const std::string& name, Vec3 position = {0, 0, 0}, Entity* parent = nullptr) {
    Entity& e = scene().create(name, parent);
    e.localPosition = position;
    return e;
  }

  // Parts join the world when attached to an active entity, so they are set up first.
  template <class T, class Setup>
  T& attach(Entity& e, Setup setup) {
    auto part = std::make_unique<T>();
    setup(*part);
    return static_cast<T&>(e.attach(std::move(part)));
  }
  CollisionShape& box(Entity& e, Vec3 size, bool trigger = false) {
    return attach<CollisionShape>(e, [&](CollisionShape& s) {
      s.shape = "box";
      s.size = size;
      s.isTrigger = trigger;
    });
  }
  CollisionShape& sphere(Entity& e, float radius, bool trigger = false) {
    return attach<CollisionShape>(e, [&](CollisionShape& s) {
      s.shape = "sphere";
      s.radius = radius;
      s.isTrigger = trigger;
    });
  }
  PhysicsBody& body(Entity& e, bool kinematic, bool gravity = true, float mass = 1) {
    return attach<PhysicsBody>(e, [&](PhysicsBody& b) {
      b.isKinematic = kinematic;
      b.useGravity = gravity;
      b.mass = mass;
    });
  }
  // A static floor whose top is at y = 0.
  Entity& floor(float extent = 40) {
    Entity& f = entity("Floor", {0, -0.5f, 0});
    f.isStatic = true;
    box(f, {extent, 1, extent});
    return f;
  }

  void steps(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) world().step(dt);
  }
  std::optional<RayHit> ray(Vec3 origin, Vec3 direction, float distance = 100) {
    return world().rayCast({origin, direction}, distance);
  }

  std::unique_ptr<Host> host_;
};

}  // namespace gloam::testing
