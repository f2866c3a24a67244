// Outline highlight switches: one switched when a count is reached, one switched by a body
// entering a trigger volume. "Switch" sets a highlight to the opposite of its enabled flag.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class OutlineHighlight;

// Sets the highlight's enabled flag to its opposite; an unset highlight is left alone.
void switchHighlight(OutlineHighlight* highlight);
// Sets the highlight's enabled flag to true; an unset highlight is left alone.
void enableHighlight(OutlineHighlight* highlight);

// Switches its highlight when the IstenenAdet-th report arrives; later reports change nothing.
class AdetliOutlineEffect : public Behaviour {
  GLOAM_PART(AdetliOutlineEffect)
 public:
  OutlineHighlight* OutlineEffectObject = nullptr;
  int IstenenAdet = 0;   // the required count
  int ToplananAdet = 0;  // counted so far; 0 before the first frame

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

  void AdetArttir();
  void OutlineOnOff();
};

// Switches its highlight when any body enters its trigger volume, once per scene load.
class OutlineEffectTrigger : public Behaviour {
  GLOAM_PART(OutlineEffectTrigger)
 public:
  OutlineHighlight* OutlineEffectObject = nullptr;

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;

  void OutlineOnOff();
};

}  // namespace gloam
