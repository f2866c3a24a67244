// libFuzzer's entry point for one target, chosen when the executable is built.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const gloam::fuzz::TargetFn run = [] {
    auto& all = gloam::fuzz::targets();
    auto it = all.find(GLOAM_FUZZ_TARGET);
    if (it == all.end()) {
      std::fprintf(stderr, "no fuzz target named %s\n", GLOAM_FUZZ_TARGET);
      std::abort();
    }
    return it->second;
  }();
  run(data, size);
  return 0;
}
