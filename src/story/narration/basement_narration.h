// The basement's narration: three lines that trigger volumes release, and the triggers.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class AltyazilarBodrum : public Behaviour {
  GLOAM_PART(AltyazilarBodrum)
 public:
  std::string myFont;
  float Time_ = 0;  // not used
  std::vector<std::string> AltyaziTetikliList;
  bool AltyaziGoster = false;
  std::string GosterilecekAltYazi;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

  // Releases line `Index` (0..2); any other index is ignored.
  void AltyazilariSec(int Index);

 private:
  Sequence Delay(float Value);
  Sequence Delay2(float Value);
  Sequence DelayStandart(float Value);
};

// Releases one basement line when any body enters, then removes its own entity.
class AltyazilarBodrumTetikleri : public Behaviour {
  GLOAM_PART(AltyazilarBodrumTetikleri)
 public:
  AltyazilarBodrum* AltyazilarBodrum_ = nullptr;  // found on the entity named "Player"
  int AltyaziIndex = 0;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

}  // namespace gloam
