// The scripted timers.
#include "story/scripted/timers.h"

#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"
#include "story/scripted/scene_checks.h"

namespace gloam {

// --- BelliAralıklarlaSes ---

void BelliAralıklarlaSes::describe(FieldVisitor& v) {
  v.field("Dongu1", Dongu1);
  v.field("Dongu2", Dongu2);
  v.field("GecenZaman", GecenZaman);
  v.field("DonguDegeri", DonguDegeri);
}

// 0 means that the first sound is still to come, whatever value the scene data held. GecenZaman is
// not reset, so a value authored there shortens the first wait.
void BelliAralıklarlaSes::onStart() { DonguDegeri = 0; }

void BelliAralıklarlaSes::onFrame() {
  GecenZaman += host().time.frameTime;
  // Dongu1 is the wait before the first sound and Dongu2 the wait between later ones: with 10 and
  // 4 the sound plays at about 10, 14 and 18 seconds.
  const float interval = DonguDegeri == 0 ? Dongu1 : Dongu2;
  if (GecenZaman < interval) return;
  playOwnAudio(*this);
  // The time past the interval is dropped, not carried over, so each wait ends on a whole frame
  // and runs slightly long.
  GecenZaman = 0;
  DonguDegeri = 1;
}

void BelliAralıklarlaSes::lint(LintReport& report) const {
  lintOwnClip(report, *this, "the repeated sound");
  if (Dongu2 <= 0) report.warning(*this, "Dongu2 is not above 0: the sound restarts in every frame");
}

// --- EllerSonradanGelsin ---

void EllerSonradanGelsin::describe(FieldVisitor& v) {
  v.field("Countdown", Countdown);
  v.field("Hands", Hands);
}

void EllerSonradanGelsin::onStart() {
  if (required(*this, Hands, "Hands", "hiding the hands")) Hands->setActive(false);
}

void EllerSonradanGelsin::onFrame() {
  Countdown -= host().time.frameTime;
  if (Countdown > 0) return;
  if (required(*this, Hands, "Hands", "showing the hands")) Hands->setActive(true);
  // Only this behaviour goes, not its entity. If it stayed, Countdown would remain at or below 0
  // and the hands would be switched on again in each later frame.
  entity().destroyPart(*this);
}

void EllerSonradanGelsin::lint(LintReport& report) const { lintSet(report, *this, Hands, "Hands", "no hands come"); }

// --- ObjeDelete ---

void ObjeDelete::describe(FieldVisitor& v) {
  v.field("hand", hand);
  v.field("countdown", countdown);
}

void ObjeDelete::onFrame() {
  countdown -= host().time.frameTime;
  // This behaviour stays after the countdown, so the hand is switched off again in every later
  // frame, even if something else shows it. That is also why the warning below is given through
  // warnOnce.
  if (countdown > 0) return;
  if (hand)
    hand->setActive(false);
  else
    warnOnce(*this, warned_, "hand is not set; nothing to hide");
}

void ObjeDelete::lint(LintReport& report) const { lintSet(report, *this, hand, "hand", "nothing is hidden"); }

// --- ZamanAyarlamaScript ---

void ZamanAyarlamaScript::describe(FieldVisitor& v) {
  // The visitor works on an int, so the enum is copied out and cast back. The cast does not check
  // the range; onStart and lint both handle a value outside 0 to 2.
  int kind = static_cast<int>(Objetipi);
  v.choice("Objetipi", kind, 3);
  Objetipi = static_cast<GecikicekObje>(kind);
  v.field("GecikmeSuresi", GecikmeSuresi);
  v.field("Objeler", Objeler);
}

void ZamanAyarlamaScript::onStart() {
  switch (Objetipi) {
    case GecikicekObje::Anim:
      startSequence(AnimDelay());
      break;
    case GecikicekObje::Obje:
      startSequence(ObjeDelay());
      break;
    case GecikicekObje::Audio:
      break;  // what it would delay is not settled: nothing
    default:
      host().log.warn(ownerName(*this) + ": Objetipi " + std::to_string(static_cast<int>(Objetipi)) +
                      " is not 0, 1 or 2; nothing starts");
  }
}

Sequence ZamanAyarlamaScript::AnimDelay() {
  // The animator is looked up after the wait, so what counts is the one on the entity at that
  // moment.
  co_await wait(GecikmeSuresi);
  if (auto* anim = entity().get<Animator>())
    anim->enabled = true;
  else
    host().log.warn(ownerName(*this) + ": no animator on its entity to start");
}

Sequence ZamanAyarlamaScript::ObjeDelay() {
  // All the objects share this one wait and come on together; unset elements are passed over
  // without a log line.
  co_await wait(GecikmeSuresi);
  for (Entity* e : Objeler)
    if (e) e->setActive(true);
}

void ZamanAyarlamaScript::lint(LintReport& report) const {
  const int kind = static_cast<int>(Objetipi);
  if (kind < 0 || kind > 2)
    report.error(*this, "Objetipi " + std::to_string(kind) + " is not 0 (Anim), 1 (Obje) or 2 (Audio)");
  if (Objetipi == GecikicekObje::Anim && !entity().get<Animator>())
    report.error(*this, "Objetipi is Anim but its entity has no animator: nothing starts");
  if (Objetipi == GecikicekObje::Obje && Objeler.empty())
    report.warning(*this, "Objetipi is Obje but Objeler is empty");
  if (Objetipi == GecikicekObje::Audio) report.warning(*this, "Objetipi is Audio, which delays nothing");
}

// --- OrmanBaslangic ---

void OrmanBaslangic::describe(FieldVisitor& v) {
  v.field("CountDown", CountDown);
  v.field("Controls", Controls);
  v.field("eskiel", eskiel);
  v.field("yeniel", yeniel);
}

void OrmanBaslangic::onStart() {
  if (required(*this, Controls, "Controls", "hiding the controls")) Controls->setActive(false);
  if (required(*this, yeniel, "yeniel", "hiding the new hands")) yeniel->setActive(false);
  // At 1.1 beginPanelOpen refuses, since it needs exactly 1, so panels that use it cannot open
  // until the countdown has ended.
  host().time.timeScale = 1.1f;
}

void OrmanBaslangic::onFrame() {
  CountDown -= host().time.frameTime;
  // The limit is on the time left, not the time passed: a CountDown of 40 hides the old hands
  // after 7.5 seconds, and one that starts at 32.5 or less hides them in the first frame. The step
  // repeats each frame until the end, hence the one-time warning.
  if (CountDown <= 32.5f) {
    if (eskiel)
      eskiel->setActive(false);
    else
      warnOnce(*this, warned_, "eskiel is not set; the old hands stay");
  }
  if (CountDown > 0) return;
  if (required(*this, yeniel, "yeniel", "showing the new hands")) yeniel->setActive(true);
  if (required(*this, Controls, "Controls", "showing the controls")) Controls->setActive(true);
  // The scale must return to exactly 1, because the panels' open guard compares for equality.
  host().time.timeScale = 1;
  // Removing the behaviour ends the countdown for good; otherwise each later frame would set the
  // time scale to 1 again and undo the 0 of an open panel.
  entity().destroyPart(*this);
}

void OrmanBaslangic::lint(LintReport& report) const {
  lintSet(report, *this, Controls, "Controls", "the controls are neither hidden nor given back");
  // The hands are reported as warnings, while unset Controls are an error.
  lintSet(report, *this, eskiel, "eskiel", "the old hands stay", false);
  lintSet(report, *this, yeniel, "yeniel", "no new hands come", false);
}

}  // namespace gloam
