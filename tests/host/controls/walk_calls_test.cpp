// WalkCalls: the binding of the floor underfoot is called at its rate while the body walks
// (physics moves it in steps that do not fall on every frame), never while it stands or the
// game is paused; floors without a Surface use "default".
#include "host/controls/walk_calls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/behaviour/behaviour.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/physics/character_body.h"
#include "host/physics/physics.h"
#include "host/scene/scene.h"

namespace gloam {
namespace {

struct StepCounter : Behaviour {
  GLOAM_PART(StepCounter)
 public:
  int calls = 0;
  void Step() { ++calls; }
};

const Registry& registry() {
  static const Registry r = [] {
    Registry reg;
    registerHostParts(reg);
    reg.add<StepCounter>("tests");
    reg.operation<StepCounter>("Step", &StepCounter::Step);
    return reg;
  }();
  return r;
}

class WalkCallsTest : public ::testing::Test {
 protected:
  WalkCallsTest() {
    HostOptions o;
    o.contentDir = GLOAM_CONTENT_DIR;
    o.echoLog = false;
    host = std::make_unique<Host>(registry(), std::move(o));
    scene().file = "walk.json";
  }
  Scene& scene() { return host->scene(); }

  // A floor of `kind` (none: no Surface) whose top is at y = 0, centred at x.
  void floor(float x, const std::string& kind) {
    Entity& f = scene().create("Floor " + kind);
    f.localPosition = {x, -0.5f, 0};
    f.isStatic = true;
    auto shape = std::make_unique<CollisionShape>();
    shape->size = {10, 1, 40};
    f.attach(std::move(shape));
    if (!kind.empty()) f.add<Surface>().kind = kind;
  }
  StepCounter& counter(const std::string& name) { return scene().create(name).add<StepCounter>(); }
  void player(Vec3 feet, std::vector<SurfaceCall> calls) {
    Entity& p = scene().create("Player");
    p.localPosition = feet + Vec3(0, 0.9f, 0);
    p.add<CharacterBody>();
    walk = &p.add<WalkCalls>();
    walk->calls = std::move(calls);
    frames(10);  // settles on the floor
  }
  static SurfaceCall call(const std::string& surface, const std::string& target) {
    SurfaceCall c;
    c.surface = surface;
    c.call.type = "StepCounter";
    c.call.operation = "Step";
    c.call.textArg = target;  // resolved below, once the entity exists
    return c;
  }
  void bind() {
    for (SurfaceCall& c : walk->calls) c.call.target = scene().find(c.call.textArg);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) host->frame(1.0f / 60);
  }

  std::unique_ptr<Host> host;
  WalkCalls* walk = nullptr;
};

TEST_F(WalkCallsTest, WalkingCallsTheSurfaceUnderfootAtItsRateAndStandingCallsNothing) {
  floor(0, "stone");
  floor(10, "");
  StepCounter& stone = counter("Stone steps");
  StepCounter& plain = counter("Plain steps");
  StepCounter& grass = counter("Grass steps");
  player({0, 0, 0}, {call("grass", "Grass steps"), call("stone", "Stone steps"), call("default", "Plain steps")});
  bind();
  EXPECT_EQ(stone.calls + plain.calls + grass.calls, 0) << "standing still";

  host->input.heldMove = {0, 1};
  frames(60);  // a second of walking; the first frame of it only sets off
  EXPECT_NEAR(stone.calls, 60, 1);
  EXPECT_EQ(plain.calls + grass.calls, 0);

  // A stop ends the calls within a few frames (the body is still between physics steps too).
  host->input.heldMove = {0, 0};
  frames(30);
  const int stopped = stone.calls;
  EXPECT_LE(stopped, 63);

  host->time.timeScale = 0;
  host->input.heldMove = {0, 1};
  frames(30);
  EXPECT_EQ(stone.calls, stopped) << "paused";
  host->time.timeScale = 1;

  // Onto the floor with no Surface: the "default" entry.
  walk->entity().get<CharacterBody>()->teleport({10, 0.9f, 0});
  frames(30);
  EXPECT_NEAR(plain.calls, 29, 1);
}

TEST_F(WalkCallsTest, AnUnlistedSurfaceFallsBackToDefaultThenToTheFirstEntry) {
  floor(0, "metal");
  StepCounter& first = counter("First");
  StepCounter& fallback = counter("Fallback");
  player({0, 0, 0}, {call("wood", "First"), call("default", "Fallback")});
  bind();
  EXPECT_EQ(walk->surfaceUnder(*host), "metal");
  host->input.heldMove = {0, 1};
  frames(31);
  EXPECT_NEAR(fallback.calls, 30, 1);
  EXPECT_EQ(first.calls, 0);

  walk->calls.pop_back();  // no "default" entry left
  frames(30);
  EXPECT_NEAR(first.calls, 30, 1);
}

TEST_F(WalkCallsTest, NegativeRateOrSpeedIsRefusedNamingTheField) {
  for (const char* field : {"callsPerSecond", "minSpeed"}) {
    Entity& e = scene().create(std::string("Walker ") + field);
    auto w = std::make_unique<WalkCalls>();
    (std::string(field) == "minSpeed" ? w->minSpeed : w->callsPerSecond) = -1;
    WalkCalls& part = static_cast<WalkCalls&>(e.attach(std::move(w)));
    try {
      part.onLoaded();
      ADD_FAILURE() << field << " accepted";
    } catch (const std::exception& err) {
      EXPECT_NE(std::string(err.what()).find(std::string("WalkCalls.") + field), std::string::npos) << err.what();
      EXPECT_NE(std::string(err.what()).find("walk.json"), std::string::npos) << err.what();
    }
  }
}

}  // namespace
}  // namespace gloam
