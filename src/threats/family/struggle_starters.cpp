// The two starters of the family struggles.
#include "threats/family/struggle_starters.h"

#include "host/animation/animator.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"
#include "threats/death/threat_parts.h"
#include "threats/family/family_struggle.h"
#include "threats/family/switches.h"

namespace gloam {

using sequence_steps::show;

namespace {
// Enabling a disabled struggle makes the host start it the next frame; a struggle that has
// started once does not start again.
void enableStruggle(Behaviour& owner, Behaviour* struggle) {
  // A missing script is only logged, and the caller's other steps still run.
  if (struggle)
    struggle->setEnabled(true);
  else
    owner.host().log.warn(ownerName(owner) + ": script is unset; no struggle starts");
}
void lintStruggle(LintReport& report, const Part& part, const Behaviour* struggle) {
  if (!struggle)
    report.error(part, "script is unset: no struggle starts");
  else if (struggle->enabled())
    report.warning(part, "script is enabled in the scene: the struggle does not wait for this behaviour");
}
}  // namespace

void ActiveScript::describe(FieldVisitor& v) {
  v.field("script", script);
  v.field("DuranKiz", DuranKiz);
  v.field("OdayaGiris", OdayaGiris);
  v.field("Suruklenme", Suruklenme);
  v.field("SuruklenmeAnim", SuruklenmeAnim);
  v.field("Player", Player);
  v.field("Controls", Controls);
  v.field("SesObjesi", SesObjesi);
}

// The volume stays: every entry runs the steps again (the struggle itself starts once).
void ActiveScript::onBodyEntered(Entity&) {
  show(DuranKiz, false);
  show(Player, false);
  show(Controls, false);
  show(OdayaGiris, true);
  show(Suruklenme, true);
  // Both sequences count from the entry, so the sound does not wait for the dragging. With a 6 s
  // clip the struggle is enabled at 5.5 s and the sound object shown at 15 s, 9.5 s later.
  startSequence(KurtulmaAnimDelay());
  startSequence(SoundDelay());
}

Sequence ActiveScript::KurtulmaAnimDelay() {
  // The wait follows the length of the first clip, so a new dragging animation needs no new
  // constant. With no animator the length is 0 and the wait asked for is -0.5 s, the case lint
  // describes as the struggle starting at once.
  const double clip = SuruklenmeAnim ? SuruklenmeAnim->firstClipLength() : 0.0;
  co_await wait(clip - kDragLead);
  show(OdayaGiris, false);
  show(Suruklenme, false);
  // Enabled after both dragging scenes are hidden, so they do not overlap the struggle. Player and
  // Controls stay hidden, as no step here shows them again.
  enableStruggle(*this, script);
}

Sequence ActiveScript::SoundDelay() {
  co_await wait(kSoundSeconds);
  show(SesObjesi, true);
}

void ActiveScript::lint(LintReport& report) const {
  lintStruggle(report, *this, script);
  if (!hasTriggerVolume(entity())) report.error(*this, "the entity has no trigger volume: the dragging never starts");
  // An animator without clips is reported like an unset one, because only the first clip gives the
  // dragging its length.
  if (!SuruklenmeAnim || SuruklenmeAnim->clips.empty())
    report.warning(*this, "SuruklenmeAnim is unset or has no clip: the struggle starts at once");
  if (!Player) report.warning(*this, "Player is unset: the player stays during the dragging");
  if (!Controls) report.warning(*this, "Controls is unset: the on-screen controls stay during the dragging");
}

void ActiveScript2::describe(FieldVisitor& v) {
  v.field("script", script);
  v.field("Giris", Giris);
}

// No trigger volume is involved: the opening view is timed from this behaviour's own start, 6.14 s
// until the struggle is enabled.
void ActiveScript2::onStart() { startSequence(KurtulmaAnimDelay()); }

Sequence ActiveScript2::KurtulmaAnimDelay() {
  co_await wait(kOpeningSeconds);
  enableStruggle(*this, script);
  // No wait separates this from the enabling above. The struggle starts only in the next frame, so
  // the opening view is already hidden when the struggle scene appears.
  show(Giris, false);
}

void ActiveScript2::lint(LintReport& report) const {
  lintStruggle(report, *this, script);
  // Only a warning, since the struggle is enabled whether or not there is an opening view to hide.
  if (!Giris) report.warning(*this, "Giris is unset: the opening view stays during the struggle");
}

}  // namespace gloam
