// Objects thrown about by a trigger: each rests kinematic with its push behaviour disabled
// until the trigger frees its body and enables the push, which is applied once.
#pragma once

#include <vector>

#include "host/behaviour/behaviour.h"
#include "host/math/math.h"

namespace gloam {

class AudioSource;
class PhysicsBody;

class AddForceObje : public Behaviour {
  GLOAM_PART(AddForceObje)
 public:
  int ItisYonu = 0;  // 0 world back, 1 forward, 2 right, 3 left; any value is also pushed up
  float UpThrust = 0;
  float ForwardThrust = 0;
  PhysicsBody* rb = nullptr;
  AudioSource* carpmaSesi = nullptr;  // the impact sound

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onCollision(const Collision& c) override;
  void lint(LintReport& report) const override;

  // The world direction of a push value, or none outside 0..3.
  static bool pushDirection(int itisYonu, Vec3& out);
  // Impacts faster than this (units per second) play the impact sound.
  static constexpr float kImpactSpeed = 2;
};

class AddForceTetik : public Behaviour {
  GLOAM_PART(AddForceTetik)
 public:
  std::vector<AddForceObje*> Objeler;
  AudioSource* firlatmaSesi = nullptr;  // the throw sound, the entity's own

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;

 private:
  Sequence KurtulmaAnimDelay();
};

}  // namespace gloam
