// Pursuers that never catch: FollowPlayer keeps its distance and screams once when the player
// looks its way; PlayerFollowTetik brings a follower into the scene; PlayerHareketIzleme only
// turns to watch the player.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class Animator;
class AudioSource;

class FollowPlayer : public Behaviour {
  GLOAM_PART(FollowPlayer)
 public:
  static constexpr double kScreamDelay = 0.5;

  float SeekRange = 0;
  Entity* Player = nullptr;
  Vec3 direction{0, 0, 0};
  float Speed = 0;
  float FollowDistance = 0;          // horizontal distance at which it stops advancing
  float AngleDiffrence = 0;          // last yaw difference; nothing reads it
  bool TekCıglık = false;            // the scream has happened
  Animator* ScreamAnim = nullptr;    // the entity's own, taken before the first frame
  AudioSource* SesKaynak = nullptr;  // the entity's own, taken before the first frame

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  // Whether yaws `a` = follower yaw − 180 − player yaw put the player's view on the follower.
  static bool lookingAt(float a) { return a >= -220.0f && a <= -140.0f; }

 private:
  Sequence Delay();
  bool warnedPlayer_ = false;
};

class PlayerFollowTetik : public Behaviour {
  GLOAM_PART(PlayerFollowTetik)
 public:
  Entity* TakipEdenObje = nullptr;  // inactive until a body enters

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

class PlayerHareketIzleme : public Behaviour {
  GLOAM_PART(PlayerHareketIzleme)
 public:
  Entity* Player = nullptr;
  Vec3 direction{0, 0, 0};

  void describe(FieldVisitor& v) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  bool warnedPlayer_ = false;
};

}  // namespace gloam
