// Clock: frame time, time scale, running time, target frame rate and the fixed physics step.
#pragma once

#include <cstdint>

namespace gloam {

struct Clock {
  float timeScale = 1.0f;
  float frameTime = 0.0f;          // scaled seconds of this frame; 0 while the time scale is 0
  float unscaledFrameTime = 0.0f;  // real seconds of this frame
  double time = 0.0;               // scaled seconds since the scene started
  double realTime = 0.0;           // real seconds since the program started
  int targetFrameRate = -1;        // -1: the platform's default rate
  float fixedStep = 0.02f;         // physics step in scaled seconds
  std::uint64_t frameCount = 0;
  float maxFrameTime = 1.0f / 3.0f;  // a real step never advances the clocks more than this

  // A new scene starts: its running time starts again at 0 (the real time, the frame count and
  // the time scale go on).
  void startScene() { time = 0.0; }

  // Advances the clocks by one frame of `realStep` real seconds.
  void advance(float realStep) {
    if (realStep > maxFrameTime) realStep = maxFrameTime;
    if (realStep < 0) realStep = 0;
    unscaledFrameTime = realStep;
    frameTime = realStep * timeScale;
    time += frameTime;
    realTime += realStep;
    ++frameCount;
  }
};

}  // namespace gloam
