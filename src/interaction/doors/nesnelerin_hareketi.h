// Movable furniture (drawers, lids, cupboard doors): a tap moves the object to a world
// position or turns it to local Euler angles, once; on arrival it loses its collision shape
// so the interaction ray passes through to what it held.
#pragma once

#include "host/behaviour/behaviour.h"
#include "interaction/doors/euler_target.h"

namespace gloam {

enum class HareketTipi : int { Ileri = 0, Donme = 1 };

class NesnelerinHareketi : public Behaviour {
  GLOAM_PART(NesnelerinHareketi)
 public:
  HareketTipi Eksen = HareketTipi::Ileri;
  float ValueX = 0, ValueY = 0, ValueZ = 0;  // Ileri: world position; Donme: local Euler degrees
  bool SesKontrol = false;                   // play the own audio source when opened
  bool once = true;
  bool open = false;
  float smooth = 2;

  void describe(FieldVisitor& v) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  void ChangeDoorState();

 private:
  void arrive();
  EulerTarget target_;  // Donme's rotation
};

}  // namespace gloam
