// The item kept in a holder.
#include "interaction/collectibles/held_item.h"

#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/physics/physics.h"
#include "interaction/collectibles/outline_effects.h"
#include "interaction/collectibles/pickup.h"
#include "interaction/doors/nesnelerin_hareketi.h"
#include "interaction/gates/escape_gate.h"
#include "kit/own_parts.h"
#include "story/subtitles/counted_subtitle.h"

namespace gloam {

// GetItem takes the item once and runs its effects: sound, highlights, released bodies and a
// subtitle step. Only then does it look for the holder, whose open state decides whether the item
// is counted and removed. The effects therefore happen even when the holder is closed or not
// found.
void ToplanabilenNesneler::describe(FieldVisitor& v) {
  v.field("Check", Check);
  v.field("Bikere", Bikere);
  v.field("Babası", Babası);
  v.field("TekilOutlineAcilacakMi", TekilOutlineAcilacakMi);
  v.field("TekilOutlineObje", TekilOutlineObje);
  v.field("AdetliOutlineAcilacakMi", AdetliOutlineAcilacakMi);
  v.field("AdetliOutlineObje", AdetliOutlineObje);
  v.field("CogulOutlineAcilacakMi", CogulOutlineAcilacakMi);
  v.field("CogulOutlineObje", CogulOutlineObje);
  v.field("RigidBodyAktifMi", RigidBodyAktifMi);
  v.field("CogulRigidBody", CogulRigidBody);
  v.field("AltyaziVarMi", AltyaziVarMi);
  v.field("AdetliAltyazi", AdetliAltyazi);
}

// Null when Babası is unset or nothing up its chain carries the part, so callers must test the
// result.
NesnelerinHareketi* ToplanabilenNesneler::holder() const {
  return Babası ? Babası->getInParents<NesnelerinHareketi>() : nullptr;
}

// Bikere is set before anything else can fail, so each later call returns at once, whatever came
// of the first.
void ToplanabilenNesneler::GetItem() {
  if (Bikere) return;
  Check = true;
  Bikere = true;
  playPickupSound(*this);
  switchHighlights();
  if (RigidBodyAktifMi)
    for (PhysicsBody* body : CogulRigidBody)
      if (body) body->setKinematic(false);
  if (AltyaziVarMi && AdetliAltyazi) AdetliAltyazi->AdetArttır();
  NesnelerinHareketi* h = holder();
  if (!h) {
    host().log.warn(ownerName(*this) +
                    ": Babası has no NesnelerinHareketi on itself or an ancestor; the item is spent");
    return;
  }
  // Taken from a closed holder the item stays, uncounted, and cannot be taken again.
  if (!h->open) return;
  KacısBolumleriKapı::BulunanObjeSayisiniArttir();
  // The entity outlives this call by the length of its clip. Bikere keeps taps in that time from
  // counting it twice.
  startSequence(removeAfter(entity(), ownClipLength(*this)));
}

// The first that applies: one highlight, a counted highlight, or several highlights.
void ToplanabilenNesneler::switchHighlights() {
  // The flags choose the branch, not the objects. With the single and the several flags both set,
  // only TekilOutlineObje is switched, and a counted flag with a null AdetliOutlineObje switches
  // nothing instead of falling through to the list.
  if (TekilOutlineAcilacakMi) {
    switchHighlight(TekilOutlineObje);
  } else if (AdetliOutlineAcilacakMi) {
    if (AdetliOutlineObje) AdetliOutlineObje->AdetArttir();
  } else if (CogulOutlineAcilacakMi) {
    for (OutlineHighlight* h : CogulOutlineObje) enableHighlight(h);
  }
}

// Uses the same lookup as GetItem, so what is reported here is the case in which GetItem warns and
// returns before counting.
void ToplanabilenNesneler::lint(LintReport& report) const {
  if (!holder())
    report.error(*this, "Babası has no NesnelerinHareketi on itself or an ancestor: the item can never count");
  lintOwnClip(report, *this, "pick-up");
}

}  // namespace gloam
