// ToplanabilenNesneler: an item kept inside something that has to be opened first (a drawer,
// a cupboard). Taken while its holder is open it counts for KacısBolumleriKapı and goes once
// its sound is over; taken while the holder is closed it is spent and stays where it is.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class AdetliAltyaziTetik;
class AdetliOutlineEffect;
class NesnelerinHareketi;
class OutlineHighlight;
class PhysicsBody;

class ToplanabilenNesneler : public Behaviour {
  GLOAM_PART(ToplanabilenNesneler)
 public:
  bool Check = false;        // taken
  bool Bikere = false;       // take-once
  Entity* Babası = nullptr;  // the holder: a NesnelerinHareketi on it or on an ancestor
  bool TekilOutlineAcilacakMi = false;
  OutlineHighlight* TekilOutlineObje = nullptr;
  bool AdetliOutlineAcilacakMi = false;
  AdetliOutlineEffect* AdetliOutlineObje = nullptr;
  bool CogulOutlineAcilacakMi = false;
  std::vector<OutlineHighlight*> CogulOutlineObje;
  bool RigidBodyAktifMi = false;
  std::vector<PhysicsBody*> CogulRigidBody;
  bool AltyaziVarMi = false;
  AdetliAltyaziTetik* AdetliAltyazi = nullptr;

  void describe(FieldVisitor& v) override;

  void GetItem();

  // The holder's opening object: on Babası or its nearest ancestor that has one.
  NesnelerinHareketi* holder() const;
  void lint(LintReport& report) const override;

 private:
  void switchHighlights();
};

}  // namespace gloam
