// Intro camera rides of the opening scenes. Both run the scene 20 % fast, switch from the free
// camera to a fixed one inside a window of their timer and end inside the window -1..0 s:
// CameraFreeLook stops the vehicle and loads the next scene with a full-screen ad,
// CameraFreeLook2 raises the splash entity. A frame long enough to jump the window skips it.
#pragma once

#include <string_view>

#include "host/behaviour/behaviour.h"

namespace gloam {

class Animator;
class Camera;
class TumReklamlarınKombini;

inline constexpr float kRideTimeScale = 1.2f;

class CameraFreeLook : public Behaviour {
  GLOAM_PART(CameraFreeLook)
 public:
  static constexpr std::string_view kNextScene = "1-ilk map devam\u0131";
  static constexpr float kFixedFrom = 3;  // the fixed camera takes over at 3 s left

  float timer = 0;
  Camera* FreeCam = nullptr;
  Camera* FixedCam = nullptr;
  Animator* CarAnim = nullptr;
  TumReklamlarınKombini* Reklamlar = nullptr;
  bool Control = false;          // cleared at start, not read
  Entity* CanvasRuya = nullptr;  // not read

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  void end();
  bool warned_ = false;
};

class CameraFreeLook2 : public Behaviour {
  GLOAM_PART(CameraFreeLook2)
 public:
  static constexpr float kFreeFrom = 50.5f;  // the free camera is on from 50.5 s left
  static constexpr float kFixedFrom = 4;

  float timer = 0;
  Camera* FreeCam = nullptr;
  Camera* FixedCam = nullptr;
  Entity* SplashScreen = nullptr;
  bool Control = false;  // cleared at start, not read

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  bool warned_ = false;
};

}  // namespace gloam
