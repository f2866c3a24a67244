// An exception from any hook, bound operation or sequence step ends that one call: it is
// logged once with the entity and the behaviour, and every other call goes on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/physics/physics.h"
#include "support/test_host.h"

namespace gloam {
namespace {

// One value for each place a Thrower can fail. FirstStep and LaterStep are the parts of its
// sequence before and after the frame wait.
enum class Throws { Load, Enable, Start, Frame, PhysicsStep, Trigger, Gui, FirstStep, LaterStep, Operation };

class Thrower : public Behaviour {
  GLOAM_PART(Thrower)
 public:
  Throws in = Throws::Frame;
  int frames = 0;
  void onLoad() override { maybe(Throws::Load); }
  void onEnabled() override { maybe(Throws::Enable); }
  void onStart() override {
    // The sequence starts just for the two step cases. Its first step runs inside startSequence,
    // so FirstStep throws during this hook, while LaterStep throws when the sequence resumes in
    // the next frame.
    if (in == Throws::FirstStep || in == Throws::LaterStep) startSequence(Steps());
    maybe(Throws::Start);
  }
  void onFrame() override {
    // Counted before the possible throw, so the Frame case also reaches 30.
    ++frames;
    maybe(Throws::Frame);
  }
  void onPhysicsStep() override { maybe(Throws::PhysicsStep); }
  void onBodyEntered(Entity&) override { maybe(Throws::Trigger); }
  void onGui(Gui&) override { maybe(Throws::Gui); }
  void Use() { maybe(Throws::Operation); }

 private:
  void maybe(Throws where) {
    if (where == in) throw std::runtime_error("boom");
  }
  Sequence Steps() {
    maybe(Throws::FirstStep);
    co_await nextFrame();
    maybe(Throws::LaterStep);
  }
};

class Neighbour : public Behaviour {
  GLOAM_PART(Neighbour)
 public:
  int frames = 0, guiPasses = 0;
  void onFrame() override { ++frames; }
  void onGui(Gui&) override { ++guiPasses; }
};

struct Case {
  Throws in;
  const char* call;  // as the log names it
};

// Counts matching Error lines, not occurrences within a line, so a call that failed and was logged
// in all 30 frames would give 30 here.
std::size_t linesWith(const Log& log, const std::string& fragment) {
  std::size_t n = 0;
  for (const auto& l : log.recent())
    if (l.level == LogLevel::Error && l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

TEST(GuardedCallTest, AFailingCallIsLoggedOnceAndTheGameGoesOn) {
  const std::vector<Case> cases = {
      {Throws::Load, "load hook"},
      {Throws::Enable, "enable hook"},
      {Throws::Start, "start hook"},
      {Throws::Frame, "frame hook"},
      {Throws::PhysicsStep, "physics-step hook"},
      {Throws::Trigger, "trigger entry"},
      {Throws::Gui, "GUI hook"},
      {Throws::FirstStep, "timed sequence"},
      {Throws::LaterStep, "timed sequence"},
      {Throws::Operation, "operation Use"},
  };
  Registry registry;
  registry.add<Thrower>("test");
  registry.operation<Thrower>("Use", &Thrower::Use);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    testing::TestHost h;
    auto scene = std::make_unique<Scene>(*h, "throws", 2);
    Entity& bad = scene->create("Bad");
    if (c.in == Throws::Trigger) {
      auto volume = std::make_unique<CollisionShape>();
      volume->isTrigger = true;
      bad.attach(std::move(volume));
      Entity& mover = scene->create("Mover");
      mover.add<CollisionShape>().shape = "sphere";
      // Both entities keep their default position, so the sphere overlaps the trigger volume and
      // onBodyEntered is called on Bad.
      mover.add<PhysicsBody>().isKinematic = true;
    }
    Thrower& thrower = bad.add<Thrower>();
    // The scene is not adopted yet, so the load hook has not run and the Load case can still be
    // chosen here.
    thrower.in = c.in;
    Neighbour& neighbour = scene->create("Good").add<Neighbour>();

    ASSERT_NO_THROW(h->scenes.adopt(std::move(scene)));
    for (int frame = 0; frame < 30; ++frame) {
      if (c.in == Throws::Operation) {
        // The operation is found and its argument list fits, so the result is nullopt even though
        // Use throws. The exception shows up in the log, not in the return value.
        ASSERT_EQ(callOperation(registry, thrower, "Use", {}), std::nullopt);
      }
      ASSERT_NO_THROW(h.step());
    }
    EXPECT_EQ(neighbour.frames, 30);
    // Without pointer input a frame has two GUI passes, layout and repaint, so 30 frames give 60.
    EXPECT_EQ(neighbour.guiPasses, 60);
    EXPECT_EQ(thrower.frames, 30) << "its other hooks still run";
    // Calls that fail every frame (frame, physics-step, GUI hooks, the operation) are logged once.
    EXPECT_EQ(linesWith(h->log, "Thrower on 'Bad': " + std::string(c.call) + " failed: boom"), 1u);
  }
}

}  // namespace
}  // namespace gloam
