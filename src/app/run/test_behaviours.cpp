#include "app/run/test_behaviours.h"

#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/behaviour/registry.h"
#include "host/gui/gui.h"
#include "host/host.h"

namespace gloam {

namespace {

// Counts frames and taps, writes the store after a timed wait, and labels its state. Its
// operations make the host do what the runner's expectations watch: sounds, log lines,
// events and ad calls, host settings, an animator, a removed part and a background load.
class RunnerProbe : public Behaviour {
  GLOAM_PART(RunnerProbe)
 public:
  int frames = 0;
  int taps = 0;
  float delay = 1.0f;
  std::string storeKey = "ProbeDone";
  std::string label = "probe";
  bool done = false;
  int roll = -1;              // a random draw before the first frame
  int pings = 0;              // presses of the GUI button "Ping"
  int nears = 0;              // presses of the GUI button "Near"
  float loadProgress = -1;    // what the background load reports, each frame
  std::string startLanguage;  // the catalogue's language before the first frame
  const AudioClip* sound = nullptr;

  void describe(FieldVisitor& v) override {
    v.field("frames", frames);
    v.field("taps", taps);
    v.field("delay", delay);
    v.field("storeKey", storeKey);
    v.field("label", label);
    v.field("done", done);
    v.field("roll", roll);
    v.field("pings", pings);
    v.field("nears", nears);
    v.field("loadProgress", loadProgress);
    v.field("startLanguage", startLanguage);
    v.field("sound", sound);
  }
  void onStart() override {
    roll = host().random.range(0, 1000000);
    startLanguage = host().texts.currentLanguage();
    startSequence(Finish());
  }
  void onFrame() override {
    ++frames;
    if (host().input.pointerWentDown()) ++taps;
    if (load_) loadProgress = load_->progress();
  }
  void onGui(Gui& gui) override {
    const int h = gui.screenHeight();
    gui.label({10, 10, 400, 30}, label + " taps=" + std::to_string(taps));
    GuiStyle big;
    big.fontSize = h / 15;
    big.alignment = TextAnchor::MiddleCenter;
    big.textColor = {1, 0.5f, 0, 1};
    gui.label({0, 100, 1280, 60}, "Heading", big);
    if (gui.button({10, 200, 120, 40}, "Ping")) Ping();
    // A list 40 pixels high: "Near" shows, "Far" is scrolled out of view.
    gui.beginScrollView({10, 300, 100, 40}, {0, 0}, {0, 0, 100, 200});
    if (gui.button({0, 0, 80, 30}, "Near")) ++nears;
    gui.button({0, 100, 80, 30}, "Far");
    gui.endScrollView();
  }
  void Reset() { taps = 0; }
  // A sound, a warning, an event and an ad call.
  void Ping() {
    ++pings;
    if (auto* src = entity().get<AudioSource>()) src->playOneShot(sound);
    host().log.warn("probe ping " + std::to_string(pings));
    host().analytics.report("ProbePing");
    host().ads.record("banner.show");
  }
  void PingMany(int n) {
    for (int i = 0; i < n; ++i) Ping();
  }
  void Settle() {
    host().quality.set(2);
    host().audio.setMasterVolume(0.5f);
    host().time.targetFrameRate = 30;
  }
  void OpenPanel() {
    if (Entity* panel = host().scene().find("Panel", true))
      if (auto* a = panel->get<Animator>()) a->setBool("Open", true);
  }
  void RemoveShape() {
    if (Entity* t = host().scene().find("Trigger", true))
      if (auto* shape = t->get<CollisionShape>()) t->destroyPart(*shape);
  }
  void LoadNext() { load_ = host().scenes.loadInBackground(1); }

 private:
  LoadOperation* load_ = nullptr;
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
  r.operation<RunnerProbe>("Reset", &RunnerProbe::Reset);
  r.operation<RunnerProbe>("Ping", &RunnerProbe::Ping);
  r.operation<RunnerProbe>("PingMany", &RunnerProbe::PingMany);
  r.operation<RunnerProbe>("Settle", &RunnerProbe::Settle);
  r.operation<RunnerProbe>("OpenPanel", &RunnerProbe::OpenPanel);
  r.operation<RunnerProbe>("RemoveShape", &RunnerProbe::RemoveShape);
  r.operation<RunnerProbe>("LoadNext", &RunnerProbe::LoadNext);
}

}  // namespace gloam
