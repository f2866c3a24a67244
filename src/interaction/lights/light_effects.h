// Lights that run on their own while their entity is active: distortedLight flickers between
// two colours at random intervals, lerpedLight pulses smoothly between them, SeyirenIsik
// switches a light entity on and off at random whole-second intervals. Frame time drives all
// three, so they stand still while the time scale is 0.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class Light;

class distortedLight : public Behaviour {
  GLOAM_PART(distortedLight)
 public:
  Color distortColor{1, 1, 1, 1};
  Color baseColor{1, 1, 1, 1};  // the light's own colour, taken before the first frame
  float blinkFrequency = 1;     // longest interval between switches, seconds
  float blinkIterator = 0;      // seconds counted toward the next switch
  Light* myLight = nullptr;     // the light on the own entity, taken before the first frame

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  bool warned_ = false;
};

class lerpedLight : public Behaviour {
  GLOAM_PART(lerpedLight)
 public:
  Color distortColor{1, 1, 1, 1};
  Color baseColor{1, 1, 1, 1};  // the light's own colour, taken before the first frame
  float blinkFrequency = 1;     // change of the blend factor per second
  float lerper = 0;             // the blend factor; may overshoot 0..1 by one frame's step
  Light* myLight = nullptr;
  int direction = 1;  // +1 rising, -1 falling, 0 still

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  bool warned_ = false;
};

class SeyirenIsik : public Behaviour {
  GLOAM_PART(SeyirenIsik)
 public:
  static constexpr int kFirstBlinkMax = 4;  // the first blink comes after 0..4 whole seconds
  static constexpr int kBlinkMin = 1;       // later blinks after 1..3 whole seconds
  static constexpr int kBlinkMax = 3;

  float blinkFrequency = 0;  // seconds left until the next blink
  Entity* myLight = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  bool warned_ = false;
};

}  // namespace gloam
