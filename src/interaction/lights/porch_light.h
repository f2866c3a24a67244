// CottagePorchlight: a porch light that the key E switches on and off while the player is in
// range, with a click and a glowing lamp material.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class Light;
class MeshRenderer;

class CottagePorchlight : public Behaviour {
  GLOAM_PART(CottagePorchlight)
 public:
  static constexpr float kGlowOn = 8.0f;
  static constexpr float kGlowOff = 0.0001f;
  // The host's yellow, whose multiples make the lamp's glow.
  static constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

  bool isOn = false;
  const AudioClip* lightSwitchSound = nullptr;
  bool playerInRange = false;   // set only by scene data
  Light* pointLight = nullptr;  // the first light on the entity or its children, taken before the first frame
  MeshRenderer* r = nullptr;    // the own renderer; its second material glows

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  void setGlow(float level);
  bool warnedLight_ = false;
  bool warnedRenderer_ = false;
};

// The sRGB linear-to-gamma curve for one value (values above 1 follow the same curve).
float linearToGamma(float x);

}  // namespace gloam
