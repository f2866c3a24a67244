// The plain door, the door trigger volume, the tap-anywhere animator switch and the door sound.
#include "interaction/doors/door_script.h"

#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"

namespace gloam {

// Opens a door step by step, started by a tap or by a trigger volume. ChangeDoorState and
// KapıAcmaTrigger only set open; DoorScript::onFrame does the turning until turnToward reports
// arrival. The two remaining classes work apart from this: one enables an animator on a tap, the
// other only plays a sound.
void DoorScript::describe(FieldVisitor& v) {
  v.field("open", open);
  v.field("DoorOpenAngle", DoorOpenAngle);
  v.field("DoorCloseAngle", DoorCloseAngle);
  v.field("smooth", smooth);
  v.field("once", once);
}

void DoorScript::ChangeDoorState() {
  // A repeated call neither restarts the turn nor replays the sound.
  if (open) return;
  open = true;
  playOwnAudio(*this);
}

void DoorScript::onFrame() {
  // once ends the work per frame after arrival, while open stays true so that later taps are still
  // ignored.
  if (!open || !once) return;
  if (turnToward(entity().localRotation, target_.at({0, 0, DoorOpenAngle}), smooth, host().time.frameTime))
    once = false;
}

void DoorScript::lint(LintReport& report) const { lintOwnClip(report, *this, "opening"); }

void KapıAcmaTrigger::describe(FieldVisitor& v) {
  v.field("Kapı", Kapı);
  v.field("KapıScript", KapıScript);
}

void KapıAcmaTrigger::onStart() {
  // Replaces whatever the field held before, so the door used is the one found on Kapı.
  KapıScript = Kapı ? Kapı->get<DoorScript>() : nullptr;
  if (!KapıScript)
    host().log.warn(ownerName(*this) + ": Kapı is unset or carries no DoorScript; the trigger opens nothing");
}

void KapıAcmaTrigger::onBodyEntered(Entity&) {
  // Unlike a tap, the sound plays even when the door is already open.
  if (KapıScript) {
    // On a door that is still turning or already open this changes nothing, since the turn depends
    // on once as well.
    KapıScript->open = true;
    if (auto* source = Kapı->get<AudioSource>()) source->play();
  }
  // Runs even when no door was found, so the first body to enter uses up the trigger either way.
  removeOwnTriggerVolume(entity());
}

void KapıAcmaTrigger::lint(LintReport& report) const {
  // Asks Kapı directly, because KapıScript holds the door looked up there only after onStart has
  // run.
  if (!Kapı || !Kapı->get<DoorScript>())
    report.error(*this, "Kapı is unset or carries no DoorScript: the trigger opens nothing");
  else if (!Kapı->get<AudioSource>())
    report.warning(*this, "Kapı has no audio source: the door opens silently");
}

void DoorOpenTrigger::describe(FieldVisitor& v) { v.field("anim", anim); }

void DoorOpenTrigger::onFrame() {
  if (!host().input.worldTap()) return;
  host().log.info("asdas");
  if (anim)
    anim->enabled = true;
  else
    warnOnce(*this, warnedNoAnimator_, "anim is unset; nothing to enable");
}

void DoorOpenTrigger::lint(LintReport& report) const {
  if (!anim) report.warning(*this, "anim is unset: a tap enables nothing");
}

void KilitliKapıSesi::describe(FieldVisitor& v) {
  v.field("open", open);
  v.field("DoorOpenAngle", DoorOpenAngle);
  v.field("DoorCloseAngle", DoorCloseAngle);
  v.field("smooth", smooth);
  v.field("once", once);
}

void KilitliKapıSesi::ChangeDoorState() { playOwnAudio(*this); }

}  // namespace gloam
