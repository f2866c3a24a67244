// Timed sequences and the frame order, on a host stepping at a fixed step.
#include <gtest/gtest.h>

#include "support/test_host.h"

namespace gloam {
namespace {

std::vector<std::string>* gTrace = nullptr;

class Tracer : public Behaviour {
  GLOAM_PART(Tracer)
 public:
  std::string tag = "t";
  bool sequencePerPass = false;
  void onLoad() override { gTrace->push_back(tag + ":load"); }
  void onStart() override { gTrace->push_back(tag + ":start"); }
  void onFrame() override { gTrace->push_back(tag + ":frame"); }
  void onGui(Gui& g) override {
    gTrace->push_back(tag + ":gui" + std::to_string(static_cast<int>(g.pass())));
    if (sequencePerPass) startSequence(Count());
  }
  Sequence Count() {
    ++started;
    co_await wait(1.0);
    ++finished;
  }
  Sequence Steps() {
    gTrace->push_back(tag + ":step0");
    co_await wait(0.5);
    gTrace->push_back(tag + ":step1");
    co_await nextFrame();
    gTrace->push_back(tag + ":step2");
  }
  int started = 0, finished = 0;
};

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override { gTrace = &trace; }
  void TearDown() override { gTrace = nullptr; }
  Tracer& tracer(const std::string& name) {
    auto& t = h.entity(name).add<Tracer>();
    t.tag = name;
    return t;
  }
  std::vector<std::string> trace;
  testing::TestHost h;
};

TEST_F(SequenceTest, FrameOrderIsStartFrameSequencesThenGuiPasses) {
  Tracer& t = tracer("a");
  h.step();
  t.startSequence(t.Steps());
  EXPECT_EQ(trace.back(), "a:step0");  // the first step runs at once
  h.run(1.0);
  // step1 resumes after the frame hook of its frame and before the GUI passes ...
  auto step1 = std::find(trace.begin(), trace.end(), "a:step1");
  ASSERT_NE(step1, trace.end());
  EXPECT_EQ(*(step1 - 1), "a:frame");
  EXPECT_EQ(*(step1 + 1), "a:gui1");
  // ... and the frame wait resumes in the very next frame, again after its frame hook.
  EXPECT_EQ(std::vector<std::string>(step1 + 1, step1 + 5),
            (std::vector<std::string>{"a:gui1", "a:gui2", "a:frame", "a:step2"}));
}

TEST_F(SequenceTest, HooksRunLoadThenStartBeforeTheFirstFrame) {
  tracer("a");  // loads as it is attached, before its tag is set
  EXPECT_EQ(trace, (std::vector<std::string>{"t:load"}));
  h.step();
  EXPECT_EQ(trace, (std::vector<std::string>{"t:load", "a:start", "a:frame", "a:gui1", "a:gui2"}));
}

TEST_F(SequenceTest, EveryGuiPassStartsItsOwnSequence) {
  Tracer& t = tracer("a");
  t.sequencePerPass = true;
  h->input.pointerDownAt({1, 1});
  h.step();  // one input pass + layout + repaint
  EXPECT_EQ(t.started, 3);
  h->input.pointerUpAt({1, 1});
  h.step();
  EXPECT_EQ(t.started, 6);
}

TEST_F(SequenceTest, WaitsStandStillAtTimeScaleZero) {
  Tracer& t = tracer("a");
  h.step();
  t.startSequence(t.Count());
  h->time.timeScale = 0;
  h.run(5.0);
  EXPECT_EQ(t.finished, 0);
  h->time.timeScale = 1;
  h.run(1.05);
  EXPECT_EQ(t.finished, 1);
}

TEST_F(SequenceTest, DestroyAndDeactivationEndSequencesButDisablingDoesNot) {
  Tracer& a = tracer("a");
  Tracer& b = tracer("b");
  Tracer& c = tracer("c");
  h.step();
  for (Tracer* t : {&a, &b, &c}) t->startSequence(t->Count());
  a.setEnabled(false);
  b.entity().setActive(false);
  h.scene().destroy(c.entity());
  EXPECT_EQ(h.scene().sequences().running(), 1u);
  h.run(1.1);
  EXPECT_EQ(a.finished, 1);
  EXPECT_EQ(b.finished, 0);
}

TEST_F(SequenceTest, ManySequencesStartingAndEndingDoNotAccumulate) {
  Tracer& t = tracer("a");
  t.sequencePerPass = true;  // three per frame, each one second long
  h.run(10.0);
  EXPECT_LE(h.scene().sequences().running(), 3u * 61u);
}

TEST_F(SequenceTest, DestroyHappensAtTheEndOfTheFrame) {
  Entity& e = h.entity("gone");
  Entity& child = h.entity("child", &e);
  h.scene().destroy(e);
  EXPECT_EQ(h.scene().find("child"), &child);  // still there for the rest of the frame
  h.step();
  EXPECT_EQ(h.scene().find("gone", true), nullptr);
  EXPECT_EQ(h.scene().find("child", true), nullptr);
  EXPECT_EQ(h.scene().entities().size(), 0u);
}

}  // namespace
}  // namespace gloam
