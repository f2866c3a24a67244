// The cost of one headless frame of a shipped chapter with every behaviour it carries.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "host/content/content_setup.h"
#include "host/host.h"
#include "host/host_parts.h"
#include "host/scene/scene.h"

namespace gloam {
namespace {

void BM_ChapterFrame(benchmark::State& state, const char* scene) {
  static const Registry registry = [] {
    Registry r;
    registerHostParts(r);
    registerGame(r);
    return r;
  }();
  HostOptions o;
  o.contentDir = GLOAM_CONTENT_DIR;
  o.echoLog = false;
  Host host(registry, std::move(o));
  prepareContent(host);
  const BuildEntry* e = host.scenes.entry(scene);
  if (!e) {
    state.SkipWithError("scene not in the build list");
    return;
  }
  host.scenes.loadNow(e->file, e->index, e->name);
  host.input.heldMove = {0.3f, 1};  // walk about so that physics and triggers work
  host.input.heldLook = {0.2f, 0};
  for (int i = 0; i < 60; ++i) host.frame(1 / 60.0f);
  for (auto _ : state) host.frame(1 / 60.0f);
  state.counters["entities"] = static_cast<double>(host.scene().entities().size());
}
BENCHMARK_CAPTURE(BM_ChapterFrame, menu, "0-Menu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, chapter1, "1-Ev")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChapterFrame, chapter2, "2-Bodrum")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gloam
