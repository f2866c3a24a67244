// The pieces of the per-frame core on their own: world positions read through a parent chain,
// hook passes over many behaviours of which few have that hook, the drawing camera among many
// entities, the easing math, and a headless process from start to its first frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench_content.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"

extern char** environ;

namespace gloam {
namespace {

class Quiet : public Behaviour {
  GLOAM_PART(Quiet)
};
class Ticker : public Behaviour {
  GLOAM_PART(Ticker)
 public:
  int frames = 0;
  void onFrame() override { ++frames; }
};

const Registry& registry() {
  static const Registry r = [] {
    Registry reg;
    registerHostParts(reg);
    return reg;
  }();
  return r;
}

std::unique_ptr<Host> makeHost() {
  HostOptions o;
  o.echoLog = false;
  return std::make_unique<Host>(registry(), std::move(o));
}

// Reads the world position of every leaf of a tree `depth` deep while one root moves per
// frame, as behaviours read positions of things under a moving group.
void BM_WorldPositions(benchmark::State& state) {
  auto host = makeHost();
  const int depth = static_cast<int>(state.range(0));
  std::vector<Entity*> leaves;
  Entity* root = &host->scene().create("Root");
  for (int i = 0; i < 1000; ++i) {
    Entity* e = root;
    for (int d = 1; d < depth; ++d) {
      e = &host->scene().create("N", e);
      e->localRotation = fromEuler({0, 10.0f * d, 0});
    }
    leaves.push_back(e);
  }
  float t = 0;
  for (auto _ : state) {
    root->localPosition.x = (t += 0.01f);
    Vec3 sum{0};
    for (Entity* e : leaves) sum += e->position();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(leaves.size()));
}
BENCHMARK(BM_WorldPositions)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

// 10,000 behaviours without per-frame hooks (spent triggers, holders of references) beside
// 100 that tick: a frame should cost about what the 100 cost.
void BM_FrameMostlyHookless(benchmark::State& state) {
  auto host = makeHost();
  for (int i = 0; i < state.range(0); ++i) host->scene().create("q").add<Quiet>();
  for (int i = 0; i < 100; ++i) host->scene().create("t").add<Ticker>();
  host->frame(1 / 60.0f);
  for (auto _ : state) host->frame(1 / 60.0f);
}
BENCHMARK(BM_FrameMostlyHookless)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The audio listener follows the drawing camera every frame, in a scene of many entities.
void BM_DrawingCamera(benchmark::State& state) {
  auto host = makeHost();
  for (int i = 0; i < state.range(0); ++i) host->scene().create("e").add<Quiet>();
  host->scene().create("Cam").add<Camera>();
  for (auto _ : state) benchmark::DoNotOptimize(drawingCamera(host->scene()));
}
BENCHMARK(BM_DrawingCamera)->Arg(10000);

// A part looked up by type on an entity of several parts, as UI hit tests and behaviours do many
// times a frame: a final host class (found by its class tag) and a behaviour base class (by
// dynamic_cast), each present and absent.
void BM_EntityGetPart(benchmark::State& state, int which) {
  auto host = makeHost();
  Entity& e = host->scene().create("Button");
  e.add<RectTransform>();
  e.add<UiImage>();
  e.add<Quiet>();
  e.add<UiButton>();
  for (auto _ : state) {
    switch (which) {
      case 0:
        benchmark::DoNotOptimize(e.get<UiButton>());
        break;
      case 1:
        benchmark::DoNotOptimize(e.get<UiSlider>());
        break;
      case 2:
        benchmark::DoNotOptimize(e.get<Behaviour>());
        break;
      default:
        benchmark::DoNotOptimize(e.get<Ticker>());
    }
  }
}
BENCHMARK_CAPTURE(BM_EntityGetPart, final_found, 0);
BENCHMARK_CAPTURE(BM_EntityGetPart, final_absent, 1);
BENCHMARK_CAPTURE(BM_EntityGetPart, base_found, 2);
BENCHMARK_CAPTURE(BM_EntityGetPart, behaviour_absent, 3);

void BM_Slerp(benchmark::State& state) {
  Quat q(1, 0, 0, 0);
  const Quat target = fromEuler({0, 0, 90});
  for (auto _ : state) {
    q = slerp(q, target, 0.001f);
    benchmark::DoNotOptimize(q);
  }
}
BENCHMARK(BM_Slerp);

void BM_LookRotation(benchmark::State& state) {
  float a = 0;
  for (auto _ : state) {
    a += 0.01f;
    benchmark::DoNotOptimize(lookRotation({std::cos(a), 0, std::sin(a)}));
  }
}
BENCHMARK(BM_LookRotation);

void BM_RotationsEqual(benchmark::State& state) {
  const Quat a = fromEuler({0, 0, 89.9f}), b = fromEuler({0, 0, 90});
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(rotationsEqual(a, b));
  }
}
BENCHMARK(BM_RotationsEqual);

#ifdef GLOAM_EXE
// Times whole `gloam run` processes with these arguments, their output thrown away.
void timeGloamRuns(benchmark::State& state, const char* const* argv) {
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, GLOAM_EXE, &quiet, nullptr, const_cast<char**>(argv), environ) != 0) {
      state.SkipWithError("cannot start gloam");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("gloam run failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}

// A whole headless `gloam run` of one frame of an almost empty scene: process start, the
// engine, the shipped texts and settings, the scene, one frame, and exit.
void BM_HeadlessRunProcess(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path content =
      bench::contentWith("tiny.json", R"({"entities": [{"name": "Eye", "parts": [{"type": "Camera"}]}]})");
  const fs::path dir = fs::temp_directory_path() / ("gloam-start-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "one.playtest") << "scene scenes/tiny.json\nend 0.001\n";
  const std::string script = (dir / "one.playtest").string(), contentDir = content.string();
  const char* argv[] = {GLOAM_EXE, "run", "--content", contentDir.c_str(), "--script", script.c_str(), nullptr};
  timeGloamRuns(state, argv);
  fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessRunProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole `gloam run` of a shipped playtest, as the playtest speed script times it: a short one
// (a chapter's first seconds, where the fixed costs are most of the run) and the menu's.
void BM_ShippedPlaytestProcess(benchmark::State& state, const char* name) {
  const std::string script = std::string(GLOAM_CONTENT_DIR) + "/playtests/" + name + ".playtest";
  const char* argv[] = {GLOAM_EXE, "run", "--content", GLOAM_CONTENT_DIR, "--script", script.c_str(), nullptr};
  timeGloamRuns(state, argv);
}
BENCHMARK_CAPTURE(BM_ShippedPlaytestProcess, steps_ev, "steps-ev")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ShippedPlaytestProcess, menu, "menu")->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
}  // namespace gloam
