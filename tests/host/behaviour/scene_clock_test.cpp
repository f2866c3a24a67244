// Waits measured on the scene's own clock: a sequence started from any hook of a scene that
// was loaded after the game had already run for a while waits as long as it asks, and a
// frame wait resumes in the next frame, never the frame it was started in.
#include <gtest/gtest.h>

#include "host/physics/physics.h"
#include "support/test_host.h"

namespace gloam {
namespace {

enum class Hook { Load, Start, Frame, PhysicsStep, Trigger, Gui };
enum class WaitKind { Seconds, Frame };

const char* hookName(Hook h) {
  constexpr const char* names[] = {"load", "start", "frame", "physics step", "trigger", "gui"};
  return names[static_cast<int>(h)];
}

// Starts one sequence from its hook, the first time that hook runs, after setting the time
// scale (as a panel that stops time and then waits would).
class Waiter : public Behaviour {
  GLOAM_PART(Waiter)
 public:
  Hook hook = Hook::Load;
  WaitKind kind = WaitKind::Seconds;
  float scale = 1;
  static constexpr double kSeconds = 1.0;

  bool started = false, resumed = false;
  std::uint64_t startFrame = 0, resumeFrame = 0;
  double startTime = 0, resumeTime = 0;

  void onLoad() override { from(Hook::Load); }
  void onStart() override { from(Hook::Start); }
  void onFrame() override { from(Hook::Frame); }
  void onPhysicsStep() override { from(Hook::PhysicsStep); }
  void onBodyEntered(Entity&) override { from(Hook::Trigger); }
  void onGui(Gui&) override { from(Hook::Gui); }

 private:
  void from(Hook h) {
    if (h != hook || started) return;
    started = true;
    host().time.timeScale = scale;
    startFrame = host().time.frameCount;
    startTime = host().time.time;
    startSequence(run());
  }
  Sequence run() {
    if (kind == WaitKind::Seconds)
      co_await wait(kSeconds);
    else
      co_await nextFrame();
    resumed = true;
    resumeFrame = host().time.frameCount;
    resumeTime = host().time.time;
  }
};

struct Case {
  Hook hook;
  WaitKind kind;
  float scale;
};

std::vector<Case> allCases() {
  std::vector<Case> cases;
  for (Hook h : {Hook::Load, Hook::Start, Hook::Frame, Hook::PhysicsStep, Hook::Trigger, Hook::Gui})
    for (WaitKind k : {WaitKind::Seconds, WaitKind::Frame})
      for (float s : {1.0f, 0.0f}) cases.push_back({h, k, s});
  return cases;
}

// Builds a scene outside the host and loads it after `played` seconds of another scene.
Waiter& loadLaterScene(testing::TestHost& h, const Case& c, double played) {
  h.run(played);
  auto scene = std::make_unique<Scene>(*h, "later", 7);
  Entity& e = scene->create("Waiter");
  if (c.hook == Hook::Trigger) {
    auto volume = std::make_unique<CollisionShape>();
    volume->isTrigger = true;
    volume->size = {4, 4, 4};
    e.attach(std::move(volume));
    Entity& mover = scene->create("Mover");
    mover.add<CollisionShape>().shape = "sphere";
    mover.add<PhysicsBody>().isKinematic = true;
  }
  Waiter& w = e.add<Waiter>();
  w.hook = c.hook;
  w.kind = c.kind;
  w.scale = c.scale;
  h->scenes.adopt(std::move(scene));
  return w;
}

TEST(SceneClockTest, EveryHookWaitsOnTheClockOfASceneLoadedLate) {
  for (const Case& c : allCases()) {
    SCOPED_TRACE(std::string(hookName(c.hook)) + (c.kind == WaitKind::Seconds ? " / wait" : " / nextFrame") +
                 " / time scale " + std::to_string(static_cast<int>(c.scale)));
    testing::TestHost h;
    Waiter& w = loadLaterScene(h, c, 10.0);
    h.run(Waiter::kSeconds * 0.5);
    ASSERT_TRUE(w.started);
    EXPECT_LT(w.startTime, 0.1);  // the new scene's clock started again at its load

    if (c.kind == WaitKind::Frame) {
      // Frames go on at any time scale: the very next frame, never the one it waited in.
      EXPECT_TRUE(w.resumed);
      EXPECT_EQ(w.resumeFrame, w.startFrame + 1);
      continue;
    }
    EXPECT_FALSE(w.resumed) << "half the wait has passed";
    h.run(Waiter::kSeconds);
    if (c.scale == 0) {
      EXPECT_FALSE(w.resumed) << "scaled time stands still";
      h->time.timeScale = 1;
      h.run(Waiter::kSeconds + 0.1);
    }
    ASSERT_TRUE(w.resumed);
    EXPECT_NEAR(w.resumeTime - w.startTime, Waiter::kSeconds, 1.5 / 60);
  }
}

TEST(SceneClockTest, RunningTimeCountsFromTheSceneStart) {
  testing::TestHost h;
  h.run(3.0);
  const double realBefore = h->time.realTime;
  h->scenes.adopt(std::make_unique<Scene>(*h, "next", 1));
  EXPECT_EQ(h->time.time, 0.0);
  h.run(0.5);
  EXPECT_NEAR(h->time.time, 0.5, 1e-3);
  EXPECT_NEAR(h->time.realTime, realBefore + 0.5, 1e-3);  // real time goes on
}

}  // namespace
}  // namespace gloam
