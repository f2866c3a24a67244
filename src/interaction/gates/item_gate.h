// The exit gate KacisBolumleriItemGecme: an object the player taps once enough items are
// found; it records progress and brings up the splash at once, or after 3 seconds.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"
#include "interaction/gates/missing_object_line.h"

namespace gloam {

class UiButton;

class KacisBolumleriItemGecme : public Behaviour, public MissingObjectFields {
  GLOAM_PART(KacisBolumleriItemGecme)
 public:
  static inline int BulunanObjeSayisi = 0;
  static void BulunanObjeSayisiniArttir() { ++BulunanObjeSayisi; }
  static void resetCounters() { BulunanObjeSayisi = 0; }

  static constexpr double kLineSeconds = 5.0;
  static constexpr double kDelaySeconds = 3.0;

  Entity* BitisButtonlariPanel = nullptr;  // not used
  UiButton* DevamButtonu = nullptr;        // not used
  int LevelSelectButtonIndex = 0;
  Entity* SplashScreen = nullptr;
  bool GecikmeVarMi = false;                // open after a delay
  Entity* GecikmeAcilacakObject = nullptr;  // activated when the delay starts

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onGui(Gui& gui) override;

  void BolumuGec();

  void lint(LintReport& report) const override;

 private:
  Sequence Delay();
  Sequence Delay2();
  bool warnedNoDelayObject_ = false;
};

}  // namespace gloam
