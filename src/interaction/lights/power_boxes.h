// The power boxes, tapped through the pick-up ray. Each class keeps a switch counter shared by
// all its boxes (reset when a box of the class starts): ElektirikKutulariAna ends the chapter
// by the progress rule once enough switches are thrown; ElektirikKutusuYavru lights a spot per
// box and, at the last one, opens the nightmare chapter's end panel with time stopped.
#pragma once

#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class AdetliAltyaziTetik;
class AudioSource;
class UiButton;
class UiToggle;

class ElektirikKutulariAna : public Behaviour {
  GLOAM_PART(ElektirikKutulariAna)
 public:
  static inline int AcilanSalterSayisi = 0;
  static void SalterSayisiniArttir() { ++AcilanSalterSayisi; }

  int GerekliSalterSayisi = 0;
  AudioSource* SesKaynagi = nullptr;     // the own audio source, taken before the first frame
  std::vector<const AudioClip*> Sesler;  // 0: a switch thrown, 1: the last switch
  int LevelSelectButtonIndex = 0;
  Entity* SplashScreen = nullptr;
  bool AdetliMi = false;
  AdetliAltyaziTetik* AdetliAltyazi = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  // Called by the pick-up ray after it raised the counter for this tap.
  void IsigiAc();

 private:
  void endChapter();
};

class ElektirikKutusuYavru : public Behaviour {
  GLOAM_PART(ElektirikKutusuYavru)
 public:
  static inline int AcilanSalterSayisi = 0;
  static void SalterSayisiniArttir() { ++AcilanSalterSayisi; }

  int GerekliSalterSayisi = 0;
  AudioSource* SesKaynagi = nullptr;
  Entity* SpotLight = nullptr;
  UiToggle* SettingButton = nullptr;       // found by name at the chapter end
  Entity* BitisButtonlariPanel = nullptr;  // found by name at the chapter end
  UiButton* DevamButtonu = nullptr;        // found by name at the chapter end
  int LevelSelectButtonIndex = 0;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

  void IsigiAc();

 private:
  void openEndPanel();
  bool warned_ = false;
};

}  // namespace gloam
