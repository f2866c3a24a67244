// Wall writings, ground-floor 3D notes, the timed animator stop, the note hider and the
// look probe.
#include "story/notes/note_helpers.h"

#include <array>

#include "host/animation/animator.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"
#include "story/scripted/scene_checks.h"

namespace gloam {

// --- Duvaryazilari ---

void Duvaryazilari::describe(FieldVisitor& v) {
  v.field("Language_", Language_);
  v.field("Notlar", Notlar);
  v.field("EnTextureleri", EnTextureleri);
  v.field("CnTextureleri", CnTextureleri);
  v.field("EsTextureleri", EsTextureleri);
  v.field("TrTextureleri", TrTextureleri);
  v.field("DeTextureleri", DeTextureleri);
  v.field("PtTextureleri", PtTextureleri);
  v.field("IdTextureleri", IdTextureleri);
  v.field("RuTextureleri", RuTextureleri);
  v.field("FrTextureleri", FrTextureleri);
  v.field("HıTextureleri", HıTextureleri);
}

// Returns the address of the member, not the entity, so callers can tell two cases apart: a null
// result means the code is not in the table, while a pointer to a null field means the language is
// known but has no writings set.
Entity* const* Duvaryazilari::writingsFor(std::string_view code) const {
  const std::array<std::pair<std::string_view, Entity* const*>, 10> table{{
      {"EN", &EnTextureleri},
      {"ZH", &CnTextureleri},
      {"ES", &EsTextureleri},
      {"TR", &TrTextureleri},
      {"DE", &DeTextureleri},
      {"PT", &PtTextureleri},
      {"ID", &IdTextureleri},
      {"RU", &RuTextureleri},
      {"FR", &FrTextureleri},
      {"HI", &HıTextureleri},
  }};
  // The comparison is exact, so "en" does not match "EN". The returned address points into this
  // object and stays valid after the local table is gone.
  for (const auto& [c, field] : table)
    if (c == code) return field;
  return nullptr;
}

void Duvaryazilari::onStart() {
  Language_ = host().texts.currentLanguage();
  Entity* const* field = writingsFor(Language_);
  if (!field) return;  // a language outside the ten leaves every writing as authored
  // Switches one language's writings on and hides none of the others, so all ten sets have to be
  // authored inactive.
  if (*field)
    (*field)->setActive(true);
  else
    host().log.warn(ownerName(*this) + ": no wall writings set for language " + Language_);
}

void Duvaryazilari::lint(LintReport& report) const {
  for (std::string_view code : {"EN", "ZH", "ES", "TR", "DE", "PT", "ID", "RU", "FR", "HI"}) {
    // Dereferenced without a test because each code in this list is also in the writingsFor table;
    // a code added here must be added there too.
    Entity* e = *writingsFor(code);
    if (!e)
      report.warning(*this, "no wall writings for language " + std::string(code) + ": that language shows none");
    else if (e->activeSelf())
      report.warning(*this, "the " + std::string(code) + " writings '" + e->name +
                                "' are active in the scene: they show in every language");
  }
}

// --- ZeminKat ---

void ZeminKat::describe(FieldVisitor& v) {
  v.field("Note1", Note1);
  v.field("Note2", Note2);
  v.field("Note3", Note3);
  v.field("Note4", Note4);
  v.field("Note5", Note5);
  v.field("Note6", Note6);
}

void ZeminKat::onStart() {
  // Position sets the key: Note1 at index 0 gets "Zemin_3DNote1" and Note6 at index 5 gets
  // "Zemin_3DNote6". An unset note is warned about and the loop goes on with the next.
  Text3D* notes[] = {Note1, Note2, Note3, Note4, Note5, Note6};
  for (int i = 0; i < 6; ++i) {
    const std::string key = "Zemin_3DNote" + std::to_string(i + 1);
    if (notes[i])
      notes[i]->text = host().texts.lookUp(key);
    else
      warnUnset(*this, "Note" + std::to_string(i + 1), "the text " + key);
  }
}

void ZeminKat::lint(LintReport& report) const {
  // The same order and the same i + 1 numbering as in onStart, so a reported name or key is the
  // one used at run time.
  const Text3D* notes[] = {Note1, Note2, Note3, Note4, Note5, Note6};
  for (int i = 0; i < 6; ++i) {
    lintSet(report, *this, notes[i], "Note" + std::to_string(i + 1), "that note stays blank");
    report.textKey(*this, "Zemin_3DNote" + std::to_string(i + 1));
  }
}

// --- ZamanliAnimDurdurma ---

void ZamanliAnimDurdurma::describe(FieldVisitor& v) {
  v.field("AnimTime", AnimTime);
  v.field("Time_", Time_);
}

void ZamanliAnimDurdurma::onFrame() {
  Time_ += host().time.frameTime;
  // With AnimTime 3 the animator stops in the first frame where Time_ reaches 3 or more; zero or
  // less stops it in the first frame. Later frames get past this test too, so an animator enabled
  // again elsewhere is switched off again while this part keeps running.
  if (AnimTime > Time_) return;
  if (auto* anim = entity().get<Animator>())
    anim->enabled = false;
  else
    warnOnce(*this, warned_, "no animator on its entity to stop");
}

void ZamanliAnimDurdurma::lint(LintReport& report) const {
  // Raised as an error because stopping that animator is the one effect this part has.
  if (!entity().get<Animator>()) report.error(*this, "no animator on its entity: nothing to stop");
}

// --- DeleteNote ---

void DeleteNote::describe(FieldVisitor& v) { v.field("Note", Note); }

// Any body counts. The note is made inactive, not destroyed, and the trigger stays, so a note
// shown again is hidden at the next entry.
void DeleteNote::onBodyEntered(Entity&) {
  if (required(*this, Note, "Note", "hiding the note")) Note->setActive(false);
}

void DeleteNote::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintSet(report, *this, Note, "Note", "an entry hides nothing");
}

// --- Deneme ---

void Deneme::describe(FieldVisitor& v) { v.field("interactDistance", interactDistance); }

// Casts from the entity's position along its forward direction, up to interactDistance, and logs
// one line per frame. A hit without an entity is logged like no hit, since there is no name to
// print.
void Deneme::onFrame() {
  auto hit = scene().physics().rayCast({entity().position(), entity().forward()}, interactDistance);
  if (hit && hit->entity)
    host().log.info("I'm looking at " + hit->entity->name);
  else
    host().log.info("I'm looking at nothing!");
}

}  // namespace gloam
