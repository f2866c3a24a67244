// The switching trigger volumes. Nothing about the entering body is examined: which bodies
// reach a volume is the scene's physics set-up.
#include "story/scripted/trigger_switches.h"

#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"
#include "story/scripted/scene_checks.h"

namespace gloam {

namespace {
// The field is logged as "anim" whoever calls, so this suits only behaviours whose animator field
// has that name. AnimOnOffTrigger, whose field is Obje, makes its own check.
void setAnimator(Behaviour& owner, Animator* anim, bool on) {
  if (required(owner, anim, "anim", on ? "starting the animation" : "stopping the animation")) anim->enabled = on;
}
// The caller passes the field name, as the log line needs it to tell apart several references of
// one behaviour.
void setActive(Behaviour& owner, Entity* e, std::string_view field, bool on) {
  if (required(owner, e, field, on ? "showing it" : "hiding it")) e->setActive(on);
}
void setCamera(Behaviour& owner, Camera* camera, std::string_view field, bool on) {
  if (required(owner, camera, field, on ? "switching that camera on" : "switching that camera off"))
    camera->enabled = on;
}
}  // namespace

// --- Trigger ---

void Trigger::describe(FieldVisitor& v) { v.field("anim", anim); }
void Trigger::onStart() { setAnimator(*this, anim, false); }
void Trigger::onBodyEntered(Entity&) {
  removeOwnTriggerVolume(entity());
  setAnimator(*this, anim, true);
}
void Trigger::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintSet(report, *this, anim, "anim", "the entry starts no animation");
}

// --- AnimasyonSinirsizTetik ---

void AnimasyonSinirsizTetik::describe(FieldVisitor& v) { v.field("anim", anim); }
void AnimasyonSinirsizTetik::onBodyEntered(Entity&) {
  setAnimator(*this, anim, true);
  removeOwnTriggerVolume(entity());
}
void AnimasyonSinirsizTetik::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintSet(report, *this, anim, "anim", "the entry starts no animation");
}

// --- AnimasyonTrigger ---

void AnimasyonTrigger::describe(FieldVisitor& v) { v.field("anim", anim); }
void AnimasyonTrigger::onBodyEntered(Entity&) {
  setAnimator(*this, anim, true);
  removeOwnTriggerVolume(entity());
  startSequence(AnimDelay());
}
Sequence AnimasyonTrigger::AnimDelay() {
  co_await wait(anim ? anim->firstClipLength() : 0.0f);
  if (anim) anim->enabled = false;
}
void AnimasyonTrigger::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintSet(report, *this, anim, "anim", "the entry starts no animation");
  if (anim && anim->firstClipLength() <= 0)
    report.warning(*this, "anim has no clip of any length: it stops in the frame after it starts");
}

// --- AnimOnOffTrigger ---

void AnimOnOffTrigger::describe(FieldVisitor& v) { v.field("Obje", Obje); }
void AnimOnOffTrigger::onBodyEntered(Entity&) {
  if (required(*this, Obje, "Obje", "switching the animation")) Obje->enabled = !Obje->enabled;
  removeOwnTriggerVolume(entity());
}
void AnimOnOffTrigger::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintSet(report, *this, Obje, "Obje", "the entry switches no animation");
}

// --- ObjeOnOff ---

void ObjeOnOff::describe(FieldVisitor& v) { v.field("Obje", Obje); }
void ObjeOnOff::onBodyEntered(Entity&) {
  if (required(*this, Obje, "Obje", "switching the entity")) Obje->setActive(!Obje->activeSelf());
  removeOwnTriggerVolume(entity());
}
void ObjeOnOff::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintSet(report, *this, Obje, "Obje", "the entry switches nothing");
}

// --- CameraChangeTrigger ---

void CameraChangeTrigger::describe(FieldVisitor& v) {
  v.field("camera1", camera1);
  v.field("camera2", camera2);
}
// The old camera goes off before the new one comes on. Each is checked by itself, so an unset
// camera1 still lets camera2 come on. The volume stays, but later entries set the same states
// again and never switch back.
void CameraChangeTrigger::onBodyEntered(Entity&) {
  setCamera(*this, camera1, "camera1", false);
  setCamera(*this, camera2, "camera2", true);
}
void CameraChangeTrigger::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintSet(report, *this, camera1, "camera1", "the camera in use is not switched off");
  lintSet(report, *this, camera2, "camera2", "no camera is switched on");
}

// --- ArabaSilTrigger ---

void ArabaSilTrigger::describe(FieldVisitor& v) {
  v.field("pickup", pickup);
  v.field("pickup1", pickup1);
}
// Sets both entities to a known state, whatever the scene had, so the first entry always shows a
// change.
void ArabaSilTrigger::onStart() {
  setActive(*this, pickup, "pickup", true);
  setActive(*this, pickup1, "pickup1", false);
}
// Fixed states are set, not flipped: a second entry leaves pickup hidden and pickup1 shown.
// Nothing in this class returns to the starting state.
void ArabaSilTrigger::onBodyEntered(Entity&) {
  setActive(*this, pickup, "pickup", false);
  setActive(*this, pickup1, "pickup1", true);
}
void ArabaSilTrigger::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintSet(report, *this, pickup, "pickup", "nothing is hidden at the entry");
  lintSet(report, *this, pickup1, "pickup1", "nothing is shown at the entry");
}

// --- ArkanaBakTuzakScript ---

void ArkanaBakTuzakScript::describe(FieldVisitor& v) { v.field("Plane", Plane); }
void ArkanaBakTuzakScript::onStart() { setActive(*this, Plane, "Plane", false); }
void ArkanaBakTuzakScript::onBodyEntered(Entity&) {
  removeOwnTriggerVolume(entity());
  setActive(*this, Plane, "Plane", true);
  entity().destroyPart(*this);  // the entity stays
}
void ArkanaBakTuzakScript::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintSet(report, *this, Plane, "Plane", "the trap shows nothing");
}

// --- ArkanaBakTuzakScript2 ---

void ArkanaBakTuzakScript2::describe(FieldVisitor& v) {
  v.field("Plane", Plane);
  v.field("Note", Note);
}
void ArkanaBakTuzakScript2::onStart() { Note = scene().find("20"); }
void ArkanaBakTuzakScript2::onBodyEntered(Entity&) {
  removeOwnTriggerVolume(entity());
  setActive(*this, Plane, "Plane", false);
  setActive(*this, Note, "Note (the entity named \"20\")", false);
}
void ArkanaBakTuzakScript2::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintSet(report, *this, Plane, "Plane", "the trap's plane stays");
  lintNamedEntity(report, *this, "20", "the note the trap hides");
  if (const Entity* note = scene().find("20", true); note && !note->activeSelf())
    report.warning(*this, "the entity named \"20\" is inactive in the scene: it is only found while active");
}

// --- SesTrigger ---

void SesTrigger::describe(FieldVisitor& v) { v.field("Birkez", Birkez); }
void SesTrigger::onBodyEntered(Entity&) {
  if (Birkez) return;
  removeOwnTriggerVolume(entity());
  auto* source = entity().get<AudioSource>();
  playOwnAudio(*this);
  startSequence(Delay(source && source->clip ? static_cast<float>(source->clip->length) : 0.0f));
  Birkez = true;
}
Sequence SesTrigger::Delay(float value) {
  co_await wait(value);
  removeOwnBoxShape(entity());
}
void SesTrigger::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintOwnClip(report, *this, "the sound it plays");
}

}  // namespace gloam
