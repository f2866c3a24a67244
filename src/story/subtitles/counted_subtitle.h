// AdetliAltyaziTetik: a subtitle line that other behaviours count up and that shows once
// the required number of events has been reported.
#pragma once

#include <string>

#include "host/behaviour/behaviour.h"

namespace gloam {

class OutlineHighlight;

class AdetliAltyaziTetik : public Behaviour {
  GLOAM_PART(AdetliAltyaziTetik)
 public:
  std::string AltyaziMesajiString;  // text key
  std::string AltyaziMesajı;        // the looked-up line
  bool AltyaziAcik = false;
  int GerekliTriggerAdet = 0;
  int TriggerAdet = 0;
  bool AdetliOutlineAcilacakMi = false;
  OutlineHighlight* OutlineEffectObject = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

  // Reports one event; reaching the count shows the line (and toggles the highlight once).
  void AdetArttır();
  void OutlineOnOff();
  // Hides the line at once; the count stays.
  void AltyaziKapatVoid();

 private:
  Sequence Delay(float Value);
};

}  // namespace gloam
