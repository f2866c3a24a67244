// The collectibles without a holder.
#include "interaction/collectibles/loose_items.h"

#include "host/animation/animator.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "interaction/collectibles/object_counter_text.h"
#include "interaction/collectibles/outline_effects.h"
#include "interaction/collectibles/pickup.h"
#include "interaction/gates/escape_gate.h"
#include "interaction/gates/item_gate.h"
#include "interaction/gates/keyed_gate.h"
#include "kit/own_parts.h"
#include "story/notes/message_panels.h"
#include "story/subtitles/counted_subtitle.h"

namespace gloam {

namespace {
// Runs the taking of five kinds of collectible. Each GetItem sets its take-once flag first, plays
// the sound, raises a counter belonging to a whole class and tells the outlines, subtitle or note
// set up for it. A sequence then waits for the length of the clip and destroys the entity. The
// knife and the door key also share the scene's object counter text, written once at start and
// again on taking.
void reportSubtitle(bool wanted, AdetliAltyaziTetik* subtitle) {
  if (wanted && subtitle) subtitle->AdetArttır();
}
// Both the flag and the reference are needed: a set flag with an unset outline counts nothing and
// logs nothing.
void countOutline(bool wanted, AdetliOutlineEffect* outline) {
  if (wanted && outline) outline->AdetArttir();
}
}  // namespace

void ToplanabilenNesnelerBabasız::describe(FieldVisitor& v) {
  v.field("Check", Check);
  v.field("OutlineAcilacakMi", OutlineAcilacakMi);
  v.field("AdetliOutline", AdetliOutline);
  v.field("Notlar", Notlar);
  v.field("ArayuzNotVarMi", ArayuzNotVarMi);
  v.field("NotIndex", NotIndex);
  v.field("AltyaziVarMi", AltyaziVarMi);
  v.field("AdetliAltyazi", AdetliAltyazi);
}

void ToplanabilenNesnelerBabasız::GetItem() {
  // The entity stays in the scene while its clip plays, so a second call in that time must not
  // count the item again.
  if (Check) return;
  Check = true;
  playPickupSound(*this);
  KacisBolumleriItemGecme::BulunanObjeSayisiniArttir();
  countOutline(OutlineAcilacakMi, AdetliOutline);
  // Only the value 1 opens a note; 0, 2 or any other number leaves the panel alone.
  if (ArayuzNotVarMi == 1 && Notlar) Notlar->NotuAc(NotIndex);
  reportSubtitle(AltyaziVarMi, AdetliAltyazi);
  startSequence(removeAfter(entity(), ownClipLength(*this)));
}

void ToplanaBilenNesnelerBabasizV2::describe(FieldVisitor& v) {
  v.field("Check", Check);
  v.field("OutlineAcilacakMi", OutlineAcilacakMi);
  v.field("AdetliOutline", AdetliOutline);
  v.field("AltyaziVarMi", AltyaziVarMi);
  v.field("AdetliAltyazi", AdetliAltyazi);
}

void ToplanaBilenNesnelerBabasizV2::GetItem() {
  if (Check) return;
  Check = true;
  playPickupSound(*this);
  KacisBolumleriItemGecme::BulunanObjeSayisiniArttir();
  countOutline(OutlineAcilacakMi, AdetliOutline);
  reportSubtitle(AltyaziVarMi, AdetliAltyazi);
  startSequence(removeAfter(entity(), ownClipLength(*this)));
}

void Dream7BicakAlma::describe(FieldVisitor& v) {
  v.field("Check", Check);
  v.field("Bikere", Bikere);
  v.field("AdetliMi", AdetliMi);
  v.field("AdetliAltyazi", AdetliAltyazi);
  v.field("Items", Items);
}

// Written without looking at Bikere, so a knife whose flag is already set at start still shows
// 0/1.
void Dream7BicakAlma::onStart() { writeObjectCounterText(scene(), "0/1"); }

void Dream7BicakAlma::GetItem() {
  // The guard here is Bikere. Check is set along with it but not tested, so a knife that starts
  // with Check true can still be taken.
  if (Bikere) return;
  Bikere = true;
  Check = true;
  playPickupSound(*this);
  // The finale's counter, once the finale is built; skipped until then.
  if (auto raise = classCounterHooks().Dream7HildeBicaklamaBulunanObjeSayisiniArttir) raise();
  writeObjectCounterText(scene(), "1/1");
  // Enables rather than switches, so a highlight that is already on stays on; unset entries in the
  // list are skipped.
  for (OutlineHighlight* h : Items) enableHighlight(h);
  reportSubtitle(AdetliMi, AdetliAltyazi);
  startSequence(removeAfter(entity(), ownClipLength(*this)));
}

void BolumKapisiAnahtari::describe(FieldVisitor& v) {
  v.field("Check", Check);
  v.field("Bikere", Bikere);
  v.field("TekilOutlineAcilacakMi", TekilOutlineAcilacakMi);
  v.field("TekilOutlineObje", TekilOutlineObje);
  v.field("AdetliOutlineAcilacakMi", AdetliOutlineAcilacakMi);
  v.field("AdetliOutlineObje", AdetliOutlineObje);
}

void BolumKapisiAnahtari::onStart() { writeObjectCounterText(scene(), "0/1"); }

void BolumKapisiAnahtari::GetItem() {
  if (Bikere) return;
  Bikere = true;
  Check = true;
  playPickupSound(*this);
  // The single outline takes precedence: with both flags set, TekilOutlineObje is switched and the
  // counted outline gets no report. Switching means that a highlight which starts enabled is
  // turned off here.
  if (TekilOutlineAcilacakMi)
    switchHighlight(TekilOutlineObje);
  else
    countOutline(AdetliOutlineAcilacakMi, AdetliOutlineObje);
  writeObjectCounterText(scene(), "1/1");
  AnahtarliBolumKapisi::BulunanObjeSayisiniArttir();
  startSequence(removeAfter(entity(), ownClipLength(*this)));
}

void FabrikaKacisBicaklarinHareketi::describe(FieldVisitor& v) {
  v.field("Check", Check);
  v.field("Bikere", Bikere);
  v.field("anim", anim);
}

void FabrikaKacisBicaklarinHareketi::GetItem() {
  if (Bikere) return;
  Bikere = true;
  Check = true;
  playPickupSound(*this);
  KacısBolumleriKapı::BulunanObjeSayisiniArttir();
  // Uses its own sequence instead of removeAfter, because the animator has to be told between the
  // wait and the removal.
  startSequence(Delay());
}

Sequence FabrikaKacisBicaklarinHareketi::Delay() {
  // With a 2-second clip, IsTrue is set and the entity destroyed about 2 scaled seconds after
  // GetItem. The door's counter was already raised there, so it changes before the animator does.
  co_await wait(ownClipLength(*this));
  if (anim)
    anim->setBool("IsTrue", true);
  else
    host().log.warn(ownerName(*this) + ": anim is unset; nothing is told that the key is gone");
  // Reached with or without an animator, so an unset anim does not leave the taken key in the
  // scene.
  scene().destroy(entity());
}

void ToplanabilenNesnelerBabasız::lint(LintReport& report) const {
  lintOwnClip(report, *this, "pick-up");
  // Tests the same value as GetItem does; the two conditions have to change together.
  if (ArayuzNotVarMi == 1 && !Notlar) report.warning(*this, "ArayuzNotVarMi is 1 but Notlar is unset: no note unlocks");
}

void ToplanaBilenNesnelerBabasizV2::lint(LintReport& report) const { lintOwnClip(report, *this, "pick-up"); }

void Dream7BicakAlma::lint(LintReport& report) const { lintOwnClip(report, *this, "pick-up"); }

void BolumKapisiAnahtari::lint(LintReport& report) const { lintOwnClip(report, *this, "pick-up"); }

void FabrikaKacisBicaklarinHareketi::lint(LintReport& report) const {
  lintOwnClip(report, *this, "pick-up");
  if (!anim) report.warning(*this, "anim is unset: nothing is told that the key is gone");
}

}  // namespace gloam
