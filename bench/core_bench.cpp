// The cost of a frame with many light behaviours and pending sequences, and of loading a
// large scene file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/content/scene_file.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/scene/scene.h"

namespace gloam {
namespace {

// Puts three loads on a Host: frames with many spinning entities and waiting sequences, a game
// minute of sequences starting and ending, and scenes built from a JSON file. Small behaviours
// supply the work, and each benchmark makes its own Host over one shared registry. Spinner is
// registered because the scene file creates it by type name; the other two are only added directly
// from C++.
class Spinner : public Behaviour {
  GLOAM_PART(Spinner)
 public:
  float speed = 30;
  void describe(FieldVisitor& v) override { v.field("speed", speed); }
  void onFrame() override {
    // Scaling by frame time makes the turn independent of frame rate: at speed 30 and 1/60 second,
    // each frame adds 0.5.
    entity().localRotation = fromEuler({0, speed * host().time.frameTime, 0}) * entity().localRotation;
  }
};

class Waiter : public Behaviour {
  GLOAM_PART(Waiter)
 public:
  void onStart() override { startSequence(Loop()); }
  // Never finishes, so each Waiter keeps one sequence pending and wakes it about every 15 frames
  // at 60 per second.
  Sequence Loop() {
    while (true) co_await wait(0.25);
  }
};

// Starts a sequence every frame that ends a second later: churn without growth.
class Churner : public Behaviour {
  GLOAM_PART(Churner)
 public:
  void onFrame() override { startSequence(Once()); }
  Sequence Once() { co_await wait(1.0); }
};

const Registry& registry() {
  static const Registry r = [] {
    Registry reg;
    registerHostParts(reg);
    reg.add<Spinner>("bench");
    return reg;
  }();
  return r;
}

std::unique_ptr<Host> makeHost() {
  HostOptions o;
  o.echoLog = false;
  return std::make_unique<Host>(registry(), std::move(o));
}

void BM_FrameWithLightBehaviours(benchmark::State& state) {
  auto host = makeHost();
  for (int i = 0; i < state.range(0); ++i) host->scene().create("e" + std::to_string(i)).add<Spinner>();
  for (int i = 0; i < 1000; ++i) host->scene().create("w" + std::to_string(i)).add<Waiter>();
  // Start-up work, such as each Waiter starting its sequence, belongs to this untimed frame.
  host->frame(1 / 60.0f);
  for (auto _ : state) host->frame(1 / 60.0f);
  state.SetLabel(std::to_string(state.range(0)) + " behaviours, 1000 pending sequences");
}
BENCHMARK(BM_FrameWithLightBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SequenceChurnMinute(benchmark::State& state) {
  auto host = makeHost();
  for (int i = 0; i < 100; ++i) host->scene().create("c" + std::to_string(i)).add<Churner>();
  for (auto _ : state) {
    for (int f = 0; f < 3600; ++f) host->frame(1 / 60.0f);
  }
  // A hundred Churners start one sequence a frame and each lasts about 60 frames, so roughly 6,000
  // should be running here; a count near 360,000 would mean that ended ones pile up.
  state.counters["running"] = static_cast<double>(host->scene().sequences().running());
}
BENCHMARK(BM_SequenceChurnMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadScene(benchmark::State& state) {
  auto host = makeHost();
  nlohmann::json entities = nlohmann::json::array();
  for (int i = 0; i < state.range(0); ++i)
    entities.push_back(
        {{"name", "E" + std::to_string(i)},
         {"position", {i % 100, 0, i / 100}},
         {"parts", {{{"type", "MeshRenderer"}, {"mesh", "box"}}, {{"type", "Spinner"}, {"speed", i % 7}}}}});
  // Parsing is part of the cost: the scene is read from a file as a level would be.
  const std::string dir = std::filesystem::temp_directory_path() / "gloam-bench";
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // the loop reads it.
  std::ofstream(dir + "/bench.json") << nlohmann::json{{"entities", entities}}.dump();
  host->assets = Assets(dir);
  for (auto _ : state) {
    // The scene handle is dropped at the end of each iteration, so the release it causes is timed
    // too.
    auto scene = buildSceneFile(*host, "bench.json", -1, "bench");
    scene->activate();
    benchmark::DoNotOptimize(scene.get());
  }
}
BENCHMARK(BM_LoadScene)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gloam
