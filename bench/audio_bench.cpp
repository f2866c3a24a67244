// The cost of reading the shipped sound clips: decoded to samples (a device that plays them) and
// measured only (the null device of headless runs, which needs each clip's length).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/audio/audio.h"

namespace gloam {
namespace {

std::vector<std::string> shippedClips(const char* extension) {
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(GLOAM_CONTENT_DIR) / "sounds"))
    if (e.path().extension() == extension) files.push_back("sounds/" + e.path().filename().string());
  return files;
}

void BM_ShippedClips(benchmark::State& state, const char* extension, bool withSamples) {
  const std::vector<std::string> files = shippedClips(extension);
  if (files.empty()) {
    state.SkipWithError("no shipped clips of this kind");
    return;
  }
  double seconds = 0;
  for (auto _ : state)
    for (const auto& f : files) {
      auto clip = decodeAudioClip(GLOAM_CONTENT_DIR, f, withSamples);
      seconds += clip->length;
      benchmark::DoNotOptimize(clip);
    }
  state.counters["clips"] = static_cast<double>(files.size());
  benchmark::DoNotOptimize(seconds);
}
BENCHMARK_CAPTURE(BM_ShippedClips, ogg_decoded, ".ogg", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedClips, ogg_measured, ".ogg", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedClips, wav_decoded, ".wav", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ShippedClips, wav_measured, ".wav", false)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gloam
