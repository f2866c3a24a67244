// DreamAraziTakipSaldırı: a dream chaser that first grows to three times its size while the
// player is within range, and only then chases and catches through the death flow.
#pragma once

#include "host/behaviour/behaviour.h"
#include "threats/death/death_flow.h"

namespace gloam {

class AudioSource;

class DreamAraziTakipSaldırı : public Behaviour, public DeathFlowFields {
  GLOAM_PART(DreamAraziTakipSaldırı)
 public:
  static constexpr double kWaitSeconds = 4.5;
  static constexpr DeathRules kDeath{"Die_Note", 10, SettingsHide::SetInactive, FailAd::None, false};
  static constexpr float kStartScale = 0.7f;
  static constexpr float kFullScale = 3.0f;
  static constexpr float kGrowthPerFrame = 0.003f;

  float SeekRange = 0;
  float AttackRange = 0;
  Entity* Player = nullptr;
  Vec3 direction{0, 0, 0};
  float Speed = 0;
  AudioSource* SesKaynagı = nullptr;  // death sound: the entity's own, taken before the first frame
  float ScaleValue = kStartScale;     // set again before the first frame
  bool ScaleArttır = false;           // growing
  bool TakipEt = false;               // grown: pursuit allowed

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

 private:
  void pursue();
  void grow();
  bool warnedPlayer_ = false;
};

}  // namespace gloam
