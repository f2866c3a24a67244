// Figures in pieces moved by their animators: the frame cost of N running figures (nine limb
// tracks each, targets followed by pointer), and the load of one figure's animator (reading
// its controller and finding its targets).
#include <benchmark/benchmark.h>

#include "bench_hosts.h"
#include "host/animation/animator.h"
#include "host/host.h"
#include "host/scene/scene.h"

namespace gloam {
namespace {

// A chaser as the chapters build it: the animator on the mover, the limbs under its figure.
Animator& figure(Scene& scene, int i) {
  Entity& chaser = scene.create("Chaser " + std::to_string(i));
  chaser.localPosition = {static_cast<float>(i % 20), 0, static_cast<float>(i / 20)};
  Entity& body = scene.create("Chaser Body", &chaser);
  Entity& torso = scene.create("Torso", &body);
  for (const char* side : {"L", "R"}) {
    Entity& arm = scene.create(std::string("Arm") + side, &torso);
    scene.create(std::string("Forearm") + side, &arm);
  }
  for (const char* side : {"L", "R"}) {
    Entity& leg = scene.create(std::string("Leg") + side, &body);
    scene.create(std::string("Shin") + side, &leg);
  }
  Animator& a = chaser.add<Animator>();
  a.controller = "FigureChaser";
  chaser.add<MovingParameter>();
  return a;
}

void BM_RunningFigures(benchmark::State& state) {
  Host host(bench::gameRegistry(), bench::shippedContentOptions());
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    Animator& a = figure(host.scene(), i);
    a.onLoaded();
    a.setBool("IsFound", true);
  }
  host.frame(1.0f / 60);
  for (auto _ : state) {
    host.frame(1.0f / 60);
    benchmark::DoNotOptimize(host.scene().entities().back()->localRotation);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RunningFigures)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_FigureAnimatorLoad(benchmark::State& state) {
  Host host(bench::gameRegistry(), bench::shippedContentOptions());
  Animator& a = figure(host.scene(), 0);
  for (auto _ : state) {
    a.onLoaded();
    benchmark::DoNotOptimize(a.clips.data());
  }
}
BENCHMARK(BM_FigureAnimatorLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gloam
