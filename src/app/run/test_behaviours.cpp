/*
 * A behaviour for testing the runner itself, with an effect to observe for each kind of input:
 * frames, taps, elapsed time, store writes, labels and a callable operation. Its sequence starts
 * with the behaviour and runs alongside the frame callback.
 */
#include "app/run/test_behaviours.h"

#include "host/behaviour/registry.h"
#include "host/gui/gui.h"
#include "host/host.h"

namespace gloam {

namespace {

// Counts frames and taps, writes the store after a timed wait, and labels its state.
class RunnerProbe : public Behaviour {
  GLOAM_PART(RunnerProbe)
 public:
  int frames = 0;
  int taps = 0;
  float delay = 1.0f;
  std::string storeKey = "ProbeDone";
  std::string label = "probe";
  bool done = false;

  void describe(FieldVisitor& v) override {
    v.field("frames", frames);
    v.field("taps", taps);
    v.field("delay", delay);
    v.field("storeKey", storeKey);
    v.field("label", label);
    v.field("done", done);
  }
  void onStart() override { startSequence(Finish()); }
  void onFrame() override {
    ++frames;
    if (host().input.pointerWentDown()) ++taps;
  }
  void onGui(Gui& gui) override { gui.label({10, 10, 400, 30}, label + " taps=" + std::to_string(taps)); }
  void Reset() { taps = 0; }

 private:
  Sequence Finish() {
    // Suspends here while onFrame goes on counting, so the value stored below is the frame count
    // after the wait, not at the start.
    co_await wait(delay);
    done = true;
    host().store->setInt(storeKey, frames);
  }
};

}  // namespace

void registerTestBehaviours(Registry& r) {
  r.add<RunnerProbe>("test");
  // Makes Reset callable by name, as the playtest verb "call" needs.
  r.operation<RunnerProbe>("Reset", &RunnerProbe::Reset);
}

}  // namespace gloam
