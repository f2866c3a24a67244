// Controls that appear late: JoystickActive hides the on-screen controls when the scene starts
// and shows them, at set sizes, with the hands after 34.5 seconds of game time; JoystickCreate
// does the same for two joysticks after an authored delay. A zero scale hides a touch control
// and makes it untouchable.
#pragma once

#include <string_view>

#include "host/behaviour/behaviour.h"

namespace gloam {

class JoystickActive : public Behaviour {
  GLOAM_PART(JoystickActive)
 public:
  // The control entities found by name, and the scale each is shown at.
  struct Shown {
    std::string_view name;
    float scale;
  };
  static constexpr Shown kControls[] = {{"BackGround", 3}, {"MobileJoystick", 1.5f}, {"TurnAndLookTouchpad", 1}};

  Entity* hand = nullptr;  // the hands shown with the controls
  float countdown = 34.5f;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  void scaleControls(bool shown);
  bool warned_ = false;
};

class JoystickCreate : public Behaviour {
  GLOAM_PART(JoystickCreate)
 public:
  Entity* JoystickLeft = nullptr;
  Entity* JoystickRight = nullptr;
  Entity* Hands = nullptr;
  float countdown = 0;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  void show(bool shown);
};

}  // namespace gloam
