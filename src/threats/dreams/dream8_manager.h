// The dream chapter 8 manager on the chaser's entity: when the chaser's animator reports the
// catch, the view blurs and the controls go, the player dies into a waking-up scene with
// Hilde's scream, and 14.5 s after the catch the player stands at the respawn point with
// control back. Once per scene.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class BlurEffect;

class Dream8Manager : public Behaviour {
  GLOAM_PART(Dream8Manager)
 public:
  static constexpr double kDeathSeconds = 4.0;
  static constexpr double kRespawnSeconds = 14.5;

  bool Birkez = false;  // the catch has been handled; never cleared
  Entity* SettingsButton = nullptr;
  Entity* Controls = nullptr;
  Entity* Player = nullptr;                  // its camera, among its descendants, carries the blur
  Entity* PlayerEl = nullptr;                // the player's hands, shown again at the respawn
  Entity* UyanmaAnim = nullptr;              // the waking-up scene; left on
  Entity* HildeCıglıkAnim = nullptr;         // Hilde's scream scene
  Entity* PlayerIsınlanmaNoktası = nullptr;  // the respawn point: its world position and rotation

  void describe(FieldVisitor& v) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  void setBlur(bool on, bool includeInactive);
  Sequence OlumDelay();
  Sequence DogumDelay();
  bool warnedAnimator_ = false;
};

}  // namespace gloam
