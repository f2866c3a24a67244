// The knife: BicakTetik, a trigger volume that kills the player through a QuickEvent without a
// struggle; and BıcakFırlatma, the knife-throw shot, in which a temporary camera flies to a
// viewpoint, holds there three seconds and flies back to the player's camera.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class Animator;
class ClipAnimation;
class QuickEvent;

class BicakTetik : public Behaviour {
  GLOAM_PART(BicakTetik)
 public:
  QuickEvent* CallDie = nullptr;
  ClipAnimation* ElAnimasyonu = nullptr;  // the player's hands

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

class BıcakFırlatma : public Behaviour {
  GLOAM_PART(BıcakFırlatma)
 public:
  static constexpr float kFlightSpeed = 20.0f;  // units per second
  static constexpr float kTurnRate = 0.5f;      // of the remaining turn per second
  static constexpr double kHoldSeconds = 3.0;
  static constexpr float kEndSpeed = 5.0f;  // playback speed of the throw once back

  Animator* anim = nullptr;  // disabled before the first frame
  Entity* PlayerCamera = nullptr;
  Entity* TargetCamera = nullptr;  // marks the viewpoint, copied when the behaviour loads
  Entity* GeciciKamera = nullptr;  // the camera that flies
  Vec3 targetPosition{0, 0, 0};
  Quat targetRotation{1, 0, 0, 0};
  bool Gidis = false;  // flying out
  bool Gelis = false;  // flying back
  Entity* Kontroller = nullptr;
  Entity* OtherUI = nullptr;

  void describe(FieldVisitor& v) override;
  void onLoad() override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  void HerseyiKapat();
  void HerseyiAc();

 private:
  // Moves and turns the temporary camera one frame; true once it stands at `position`.
  bool fly(Vec3 position, Quat rotation);
  void arriveBack();
  Sequence Delay(double seconds);
  bool warned_ = false;
};

}  // namespace gloam
