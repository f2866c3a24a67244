// Small behaviours that sit with the notes: wall writings once per language, the ground
// floor's 3D text notes, a timed animator stop, a trigger that hides a note, and a look
// probe that only writes log lines.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class Text3D;

// Activates the one wall-writing entity of the current language.
class Duvaryazilari : public Behaviour {
  GLOAM_PART(Duvaryazilari)
 public:
  std::string Language_;
  std::vector<Entity*> Notlar;  // not used
  Entity* EnTextureleri = nullptr;
  Entity* CnTextureleri = nullptr;
  Entity* EsTextureleri = nullptr;
  Entity* TrTextureleri = nullptr;
  Entity* DeTextureleri = nullptr;
  Entity* PtTextureleri = nullptr;
  Entity* IdTextureleri = nullptr;
  Entity* RuTextureleri = nullptr;
  Entity* FrTextureleri = nullptr;
  Entity* HıTextureleri = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

  // The field holding the writings of language `code`, or null for a code outside the ten.
  Entity* const* writingsFor(std::string_view code) const;
};

// Fills six 3D text meshes with the ground floor's notes. The 3D text part of the host is
// what the notes point at: it keeps the text it is given.
class ZeminKat : public Behaviour {
  GLOAM_PART(ZeminKat)
 public:
  Text3D* Note1 = nullptr;
  Text3D* Note2 = nullptr;
  Text3D* Note3 = nullptr;
  Text3D* Note4 = nullptr;
  Text3D* Note5 = nullptr;
  Text3D* Note6 = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;
};

// Freezes its entity's animation AnimTime seconds of scaled time after the scene starts.
class ZamanliAnimDurdurma : public Behaviour {
  GLOAM_PART(ZamanliAnimDurdurma)
 public:
  float AnimTime = 0;
  float Time_ = 0;

  void describe(FieldVisitor& v) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

 private:
  bool warned_ = false;
};

// Hides a note when any body enters its trigger volume; the volume stays.
class DeleteNote : public Behaviour {
  GLOAM_PART(DeleteNote)
 public:
  Entity* Note = nullptr;

  void describe(FieldVisitor& v) override;
  void onBodyEntered(Entity& body) override;
  void lint(LintReport& report) const override;
};

// Logs what its entity looks at, each frame.
class Deneme : public Behaviour {
  GLOAM_PART(Deneme)
 public:
  float interactDistance = 5;

  void describe(FieldVisitor& v) override;
  void onFrame() override;
};

}  // namespace gloam
