// Blur2 drives the renderer's full-screen blur on its camera entity and deepens it by 0.2
// iterations every frame while it runs; BlurIcın switches a Blur2 on after a delay.
#pragma once

#include <string>

#include "host/behaviour/behaviour.h"

namespace gloam {

class BlurEffect;

// The renderer's blur pass: a quarter-size four-tap down-sample, then four-tap cone passes.
inline constexpr std::string_view kBlurShader = "blur";

class Blur2 : public Behaviour {
  GLOAM_PART(Blur2)
 public:
  bool Basla = false;
  float iterations = 3.0f;
  float blurSpread = 0.6f;
  std::string blurShader{kBlurShader};  // "" or an unknown shader turns the blur off

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  void pushToEffect();
  BlurEffect* effect_ = nullptr;  // on the same entity; the renderer draws it
};

class BlurIcın : public Behaviour {
  GLOAM_PART(BlurIcın)
 public:
  float Sure = 0;         // seconds of scaled time before the blur starts
  Blur2* Blur = nullptr;  // on the camera

  void describe(FieldVisitor& v) override;
  void onStart() override;

 private:
  Sequence Delay();
};

}  // namespace gloam
