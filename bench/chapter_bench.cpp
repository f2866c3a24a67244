// The cost of one headless frame of a shipped chapter with every behaviour it carries.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "bench_hosts.h"
#include "host/content/content_setup.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/scene/scene.h"

namespace gloam {
namespace {

// Loads one chapter, found by its name in the build list, into a fresh Host and times single
// frames of 1/60 second. Setup, loading and a warm-up under held movement and look input come
// before the timed loop. The scene is never reset, so each timed frame carries on from the state
// the last one left. A name the list lacks ends that benchmark with an error instead of a figure.
void BM_ChapterFrame(benchmark::State& state, const char* scene) {
  Host host(bench::gameRegistry(), bench::shippedContentOptions());
  prepareContent(host);
  const BuildEntry* e = host.scenes.entry(scene);
  if (!e) {
    state.SkipWithError("scene not in the build list");
    return;
  }
  host.scenes.loadNow(e->file, e->index, e->name);
  host.input.heldMove = {0.3f, 1};  // walk about so that physics and triggers work
  host.input.heldLook = {0.2f, 0};
  // Sixty frames make one game second, which keeps the one-off work of the first frames out of the
  // figure.
  for (int i = 0; i < 60; ++i) host.frame(1 / 60.0f);
  // Each iteration advances the game by 1/60 second, so a frame that takes 1 ms gives an
  // x_real_time of about 16.7.
  for (auto _ : state) host.frame(1 / 60.0f);
  state.counters["entities"] = static_cast<double>(host.scene().entities().size());
  // Game seconds per real second, frames only (loading is outside the timing).
  state.counters["x_real_time"] = benchmark::Counter(1 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}
// The second argument only labels the result; the third is the name looked up in the build list.
BENCHMARK_CAPTURE(BM_ChapterFrame, menu, "0-Menu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, chapter1, "1-Ev")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, chapter2, "2-Bodrum")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, chapter3, "3-Tavan")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, next_night, "1-ilk map devamı")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, nightmare, "11-Kabus")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, nightmare2, "12-Kabus2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, nightmare3, "13-Kabus3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, family, "14-Aile")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, hilde, "15-Hilde")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, depiction, "11-CennetTasviri")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, escape, "21-Kacis")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, factory, "22-Fabrika")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, storeroom, "22-FabrikaDepo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, cottage, "23-Kulube")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gloam
