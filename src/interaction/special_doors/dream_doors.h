// Dream-chapter doors that move by themselves: DreamOtomatikOzelKapı eases toward its open or
// closed rotation when told to change, and RasgaleKapıManager tells seven of them in turn to
// change, one every DegisiklikZamanAralıgı seconds, the first 2 seconds after the start.
#pragma once

#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class DreamOtomatikOzelKapı : public Behaviour {
  GLOAM_PART(DreamOtomatikOzelKapı)
 public:
  static constexpr float kTiltX = 270;  // the door models lie on their back

  bool Acik = false;
  float DoorOpenAngle = 0;   // degrees about the local y axis
  float DoorCloseAngle = 0;  // not read
  float smooth = 3;          // easing rate
  bool Birkez = true;        // still turning toward the current target

  void describe(FieldVisitor& v) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  void ChangeDoorState();
};

class RasgaleKapıManager : public Behaviour {
  GLOAM_PART(RasgaleKapıManager)
 public:
  static constexpr int kChanges = 7;       // doors 0..6 of the list, each once
  static constexpr float kFirstAfter = 2;  // seconds from the start to the first change

  std::vector<Entity*> Kapılar;
  float DegisiklikZamanAralıgı = 0;  // seconds between two changes
  float GecenSure = 0;               // seconds since the last change
  int Index = 0;                     // the next door; kChanges ends the run

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  void KapıyıAc();

 private:
  DreamOtomatikOzelKapı* door(int index) const;
};

}  // namespace gloam
