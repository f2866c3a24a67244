// Physics costs: one physics step of a busy level (1,000 static shapes, 100 dynamic bodies,
// 50 trigger volumes, the player, one ray cast), and a single ray cast through 1,000 shapes
// against Bullet's own ray test in the same world.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "host/behaviour/behaviour.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/physics/bare_ray.h"
#include "host/physics/character_body.h"
#include "host/physics/physics.h"
#include "host/scene/scene.h"

namespace gloam {
namespace {

const Registry& registry() {
  static const Registry r = [] {
    Registry reg;
    registerHostParts(reg);
    return reg;
  }();
  return r;
}

// A small deterministic generator, so every run builds the same level.
struct Lcg {
  std::uint32_t state = 12345;
  float next(float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

struct EntryCounter : Behaviour {
  GLOAM_PART(EntryCounter)
 public:
  int entries = 0;
  void onBodyEntered(Entity&) override { ++entries; }
};

class Level {
 public:
  Level() {
    HostOptions o;
    o.contentDir = GLOAM_CONTENT_DIR;
    o.echoLog = false;
    host = std::make_unique<Host>(registry(), std::move(o));
  }

  Entity& entity(const std::string& name, Vec3 at, bool isStatic) {
    Entity& e = host->scene().create(name);
    e.localPosition = at;
    e.isStatic = isStatic;
    return e;
  }
  template <class T, class Setup>
  T& add(Entity& e, Setup setup) {
    auto part = std::make_unique<T>();
    setup(*part);
    return static_cast<T&>(e.attach(std::move(part)));
  }
  CollisionShape& box(Entity& e, Vec3 size, bool trigger = false) {
    return add<CollisionShape>(e, [&](CollisionShape& s) {
      s.size = size;
      s.isTrigger = trigger;
    });
  }

  // 1,000 static boxes: a floor of 999 tiles over 100 × 100 units with pillars, and a wall.
  void statics() {
    Lcg rng;
    for (int i = 0; i < 999; ++i) {
      const float x = static_cast<float>(i % 32) * 3.2f - 50, z = static_cast<float>(i / 32) * 3.2f - 50;
      const float h = rng.next(0, 1) < 0.2f ? rng.next(1, 4) : 0.2f;
      box(entity("Static" + std::to_string(i), {x, h / 2 - 0.2f, z}, true), {3.2f, h, 3.2f});
    }
    box(entity("Wall", {0, 2, 60}, true), {200, 4, 1});
  }
  void dynamics(int count) {
    Lcg rng;
    for (int i = 0; i < count; ++i) {
      Entity& e = entity("Crate" + std::to_string(i), {rng.next(-20, 20), rng.next(3, 8), rng.next(-20, 20)}, false);
      box(e, {0.5f, 0.5f, 0.5f});
      add<PhysicsBody>(e, [](PhysicsBody&) {});
      crates.push_back(&e);
      starts.push_back(e.localPosition);
    }
  }
  void triggers(int count) {
    for (int i = 0; i < count; ++i) {
      Entity& e = entity("Volume" + std::to_string(i),
                         {static_cast<float>(i % 10) * 4 - 20, 1, static_cast<float>(i / 10) * 8 - 20}, true);
      box(e, {3, 2, 3}, true);
      counters.push_back(&e.add<EntryCounter>());
    }
  }
  void player() {
    Entity& p = entity("Player", {0, 0.5f, -30}, false);
    add<CharacterBody>(p, [](CharacterBody&) {});
    host->input.heldMove = {0.3f, 1};
    host->input.heldLook = {0.2f, 0};
  }
  // The crates fall again from where they started, so steps keep colliding and entering.
  void dropAgain() {
    for (std::size_t i = 0; i < crates.size(); ++i) {
      crates[i]->localPosition = starts[i];
      crates[i]->get<PhysicsBody>()->velocity = {0, 0, 0};
    }
  }

  PhysicsWorld& world() { return host->scene().physics(); }

  std::unique_ptr<Host> host;
  std::vector<Entity*> crates;
  std::vector<Vec3> starts;
  std::vector<EntryCounter*> counters;
};

void BM_PhysicsStepBusyLevel(benchmark::State& state) {
  Level level;
  level.statics();
  level.dynamics(100);
  level.triggers(50);
  level.player();
  const Ray ray{{-40, 1.6f, -40}, {1, 0, 1}};
  int n = 0;
  for (auto _ : state) {
    if (++n % 150 == 0) level.dropAgain();  // every three seconds of play
    level.world().step(0.02f);
    benchmark::DoNotOptimize(level.world().rayCast(ray, 30));
  }
  int entries = 0;
  for (auto* c : level.counters) entries += c->entries;
  state.counters["entries"] = entries;
}
BENCHMARK(BM_PhysicsStepBusyLevel)->Unit(benchmark::kMicrosecond);

// A second of steps first, as in play: Bullet tidies its tree of boxes over the first steps.
void settle(Level& level) {
  for (int i = 0; i < 50; ++i) level.world().step(0.02f);
}

// The player alone on the tiled floor, standing still or walking (and turning) across it: the
// sweeps and the overlap test that move the capsule, one physics step per iteration.
void BM_CharacterStep(benchmark::State& state) {
  Level level;
  level.statics();
  level.player();
  if (state.range(0) == 0) level.host->input.heldMove = {0, 0};
  settle(level);
  for (auto _ : state) level.world().step(0.02f);
}
BENCHMARK(BM_CharacterStep)->ArgName("walking")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Rays across the level that end on a pillar, a tile or nothing within reach.
const Ray kRays[] = {
    {{-49, 3, -49}, {1, -0.05f, 0.7f}},
    {{0, 10, 0}, {0.3f, -1, 0.2f}},
    {{-45, 1.5f, 10}, {1, 0, 0.05f}},
    {{20, 0.8f, -40}, {-0.2f, 0, 1}},
};

void BM_RayCast1000Shapes(benchmark::State& state) {
  Level level;
  level.statics();
  settle(level);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(level.world().rayCast(kRays[i++ % 4], 60));
}
BENCHMARK(BM_RayCast1000Shapes);

void BM_BareBulletRayTest1000Shapes(benchmark::State& state) {
  Level level;
  level.statics();
  settle(level);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bareBulletRayTest(level.world(), kRays[i++ % 4], 60));
}
BENCHMARK(BM_BareBulletRayTest1000Shapes);

// Both ray casts in turn, batch by batch, so that a busy machine slows both alike: the
// "ratio" counter is our ray cast's time over Bullet's own.
void BM_RayCastOverBareRatio(benchmark::State& state) {
  Level level;
  level.statics();
  settle(level);
  using Clock = std::chrono::steady_clock;
  Clock::duration ours{}, bare{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const Ray& r : kRays) benchmark::DoNotOptimize(level.world().rayCast(r, 60));
    const auto t1 = Clock::now();
    for (const Ray& r : kRays) benchmark::DoNotOptimize(bareBulletRayTest(level.world(), r, 60));
    bare += Clock::now() - t1;
    ours += t1 - t0;
  }
  state.counters["ratio"] = static_cast<double>(ours.count()) / static_cast<double>(bare.count());
}
BENCHMARK(BM_RayCastOverBareRatio);

}  // namespace
}  // namespace gloam
