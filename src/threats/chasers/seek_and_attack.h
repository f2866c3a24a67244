// The chasers that catch: PlayerSeekAndAttack interrupts its entity's Patrol while the player
// is near, plays a chase sound, shows a run hint and catches through the death flow;
// Dream8OzelPlayerSeekAndAttack pursues the same way but leaves the catch to the dream
// chapter 8 manager (no message, no panel, one catch per scene).
#pragma once

#include <string>

#include "host/behaviour/behaviour.h"
#include "threats/death/death_flow.h"

namespace gloam {

class Animator;
class AudioSource;
class Patrol;

class PlayerSeekAndAttack : public Behaviour, public DeathFlowFields {
  GLOAM_PART(PlayerSeekAndAttack)
 public:
  static constexpr double kWaitSeconds = 3.0;
  static constexpr DeathRules kDeath{"Die_Note", 8, SettingsHide::SetInactive, FailAd::None, false};
  static constexpr std::string_view kRunKey = "Run_Note";

  float SeekRange = 0;    // three-dimensional distance within which it pursues
  float AttackRange = 0;  // horizontal distance at or below which it catches
  Entity* Player = nullptr;
  Vec3 direction{0, 0, 0};                 // chaser − player, y 0
  bool ReturnPatrol = false;               // it stopped the patrol and restarts it when the player leaves
  float Speed = 0;                         // distance per frame
  AudioSource* SesKaynagı = nullptr;       // death sound: the entity's own, taken before the first frame
  AudioSource* ChaseSesKaynagı = nullptr;  // on while chasing
  bool ChaseNote = false;                  // the run hint is drawn
  std::string RunNote;
  bool KapatilacakSesVarMi = false;
  AudioSource* KapatilacakSes = nullptr;  // silenced at the catch when KapatilacakSesVarMi
  // Played from its start when a chase begins, so the moment the chaser breaks off to hunt is
  // heard; not again within kStingRestSeconds of the last, so a player at the edge of the
  // range does not set it off over and over.
  AudioSource* ChaseSting = nullptr;
  static constexpr float kStingRestSeconds = 8.0f;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

 private:
  void pursue(Patrol* patrol, Animator* animator);
  void catchPlayer(Animator* animator);
  void giveUp(Patrol* patrol, Animator* animator);
  bool warnedPlayer_ = false;
  bool warnedPatrol_ = false;
  float stingRest_ = 0;  // seconds until the sting may play again
};

class Dream8OzelPlayerSeekAndAttack : public Behaviour {
  GLOAM_PART(Dream8OzelPlayerSeekAndAttack)
 public:
  float SeekRange = 0;
  float AttackRange = 0;
  Entity* Player = nullptr;
  Vec3 direction{0, 0, 0};
  bool ReturnPatrol = false;
  float Speed = 0;
  AudioSource* SesKaynagı = nullptr;  // the entity's own, taken before the first frame
  bool Die = false;                   // never cleared: the chaser catches once per scene
  Entity* SettingButton = nullptr;
  Entity* Controls = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  bool warnedPlayer_ = false;
  bool warnedPatrol_ = false;
};

// Lint shared by the chasers that hand over to a Patrol on their entity.
void lintChaser(LintReport& report, const Behaviour& chaser, const Entity* player, float seekRange, float attackRange,
                bool needsPatrol);

}  // namespace gloam
