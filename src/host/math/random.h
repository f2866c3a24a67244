// Random draws for behaviours, from one generator per host with a fixed seed, so that a
// headless run of the same scene and script draws the same numbers every time.
#pragma once

#include <cstdint>
#include <random>

namespace gloam {

class Random {
 public:
  static constexpr std::uint32_t kSeed = 20261223;
  explicit Random(std::uint32_t seed = kSeed) : engine_(seed) {}
  void reseed(std::uint32_t seed) { engine_.seed(seed); }

  // A whole number from lo (inclusive) to hiExclusive (exclusive); lo when the range is empty.
  int range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(engine_);
  }
  // A float from lo to hi, both inclusive; lo when hi is not above it.
  float value(float lo, float hi) {
    if (!(hi > lo)) return lo;
    float v = std::uniform_real_distribution<float>(lo, hi)(engine_);
    return v > hi ? hi : v;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace gloam
