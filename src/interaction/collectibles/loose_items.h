// The collectibles that need no holder: items of the item exit gate (two variants), the
// dream chapter 7 knife, the key of the dream-street door and the factory's special key.
// Each is taken once, plays its own sound, reports to its counter and goes after the sound.
#pragma once

#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class AdetliAltyaziTetik;
class AdetliOutlineEffect;
class Animator;
class NotlarKontrol;
class OutlineHighlight;

// Counts for KacisBolumleriItemGecme; may unlock a note of the notes list.
class ToplanabilenNesnelerBabasız : public Behaviour {
  GLOAM_PART(ToplanabilenNesnelerBabasız)
 public:
  bool Check = false;  // taken; also the take-once flag
  bool OutlineAcilacakMi = false;
  AdetliOutlineEffect* AdetliOutline = nullptr;
  NotlarKontrol* Notlar = nullptr;  // the notes panel
  int ArayuzNotVarMi = 0;           // 1: unlock note NotIndex
  int NotIndex = 0;
  bool AltyaziVarMi = false;
  AdetliAltyaziTetik* AdetliAltyazi = nullptr;

  void describe(FieldVisitor& v) override;
  void lint(LintReport& report) const override;
  void GetItem();
};

// The same without the note.
class ToplanaBilenNesnelerBabasizV2 : public Behaviour {
  GLOAM_PART(ToplanaBilenNesnelerBabasizV2)
 public:
  bool Check = false;
  bool OutlineAcilacakMi = false;
  AdetliOutlineEffect* AdetliOutline = nullptr;
  bool AltyaziVarMi = false;
  AdetliAltyaziTetik* AdetliAltyazi = nullptr;

  void describe(FieldVisitor& v) override;
  void lint(LintReport& report) const override;
  void GetItem();
};

// The knife of the dream chapter 7 finale; shows 0/1, then 1/1.
class Dream7BicakAlma : public Behaviour {
  GLOAM_PART(Dream7BicakAlma)
 public:
  bool Check = false;
  bool Bikere = false;
  bool AdetliMi = false;
  AdetliAltyaziTetik* AdetliAltyazi = nullptr;
  std::vector<OutlineHighlight*> Items;  // enabled when taken

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;
  void GetItem();
};

// The key of the dream-street door AnahtarliBolumKapisi; shows 0/1, then 1/1.
class BolumKapisiAnahtari : public Behaviour {
  GLOAM_PART(BolumKapisiAnahtari)
 public:
  bool Check = false;
  bool Bikere = false;
  bool TekilOutlineAcilacakMi = false;
  OutlineHighlight* TekilOutlineObje = nullptr;
  bool AdetliOutlineAcilacakMi = false;
  AdetliOutlineEffect* AdetliOutlineObje = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;
  void GetItem();
};

// The factory's special key (tag "FabrikaOzelAnahtar"): counts for KacısBolumleriKapı and,
// once its sound is over, sets "IsTrue" on its animator before it goes.
class FabrikaKacisBicaklarinHareketi : public Behaviour {
  GLOAM_PART(FabrikaKacisBicaklarinHareketi)
 public:
  bool Check = false;
  bool Bikere = false;
  Animator* anim = nullptr;

  void describe(FieldVisitor& v) override;
  void lint(LintReport& report) const override;
  void GetItem();

 private:
  Sequence Delay();
};

}  // namespace gloam
