// The knife trigger and the knife-throw shot.
#include "threats/qte/knife.h"

#include "host/animation/animator.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"
#include "threats/death/threat_parts.h"
#include "threats/qte/tap_challenge.h"

namespace gloam {

// Runs two trigger-driven knife events. BicakTetik hands its kill to a QuickEvent by setting that
// part's Die flag. BıcakFırlatma is a small state machine on two flags: entering the volume sets
// Gidis, arrival clears it and starts the timed hold, the hold sets Gelis, and arrival back at the
// player's camera ends the shot and destroys the part.
void BicakTetik::describe(FieldVisitor& v) {
  v.field("CallDie", CallDie);
  v.field("ElAnimasyonu", ElAnimasyonu);
}

// Every entry runs again: the trigger volume stays.
void BicakTetik::onBodyEntered(Entity&) {
  playOwnAudio(*this);
  // Scaling to zero hides the controls without changing their active state.
  if (Entity* controls = scene().find("Controls"))
    controls->localScale = Vec3(0);
  else
    host().log.warn(ownerName(*this) + ": no entity \"Controls\" to hide");
  if (!enableBlur(scene().find("Main Camera"))) host().log.warn(ownerName(*this) + ": no blur on \"Main Camera\"");
  if (ElAnimasyonu) ElAnimasyonu->stop("Idle");
  // Only the flag is set, so the QuickEvent's fail() does not run and its death scene is not
  // switched on; its GUI handler picks up Die and draws the death message.
  if (CallDie)
    CallDie->Die = true;
  else
    host().log.warn(ownerName(*this) + ": CallDie is unset; nobody dies");
}

void BicakTetik::lint(LintReport& report) const {
  if (!CallDie) report.error(*this, "CallDie is unset: the knife kills nobody");
  if (!hasTriggerVolume(entity())) report.error(*this, "the entity has no trigger volume: the knife never strikes");
  if (!ElAnimasyonu) report.warning(*this, "ElAnimasyonu is unset: the hands keep their idle clip");
  if (!scene().find("Controls", true)) report.warning(*this, "no entity is named 'Controls': the controls stay");
  lintOwnClip(report, *this, "knife");
}

void BıcakFırlatma::describe(FieldVisitor& v) {
  v.field("anim", anim);
  v.field("PlayerCamera", PlayerCamera);
  v.field("TargetCamera", TargetCamera);
  v.field("GeciciKamera", GeciciKamera);
  v.field("targetPosition", targetPosition);
  v.field("targetRotation", targetRotation);
  v.field("Gidis", Gidis);
  v.field("Gelis", Gelis);
  v.field("Kontroller", Kontroller);
  v.field("OtherUI", OtherUI);
}

void BıcakFırlatma::onLoad() {
  if (!TargetCamera) {
    host().log.warn(ownerName(*this) + ": TargetCamera is unset; the viewpoint stays as authored");
    return;
  }
  // The pose is copied once, so moving TargetCamera afterwards does not move the viewpoint.
  // Without a TargetCamera the authored targetPosition and targetRotation are used.
  targetPosition = TargetCamera->position();
  targetRotation = TargetCamera->rotation();
}

void BıcakFırlatma::onStart() {
  if (anim) anim->enabled = false;
}

void BıcakFırlatma::HerseyiKapat() {
  if (Kontroller) Kontroller->setActive(false);
  if (OtherUI) OtherUI->setActive(false);
}

// Both entities are switched on whatever their state was before the shot, so one that was already
// off comes on too.
void BıcakFırlatma::HerseyiAc() {
  if (Kontroller) Kontroller->setActive(true);
  if (OtherUI) OtherUI->setActive(true);
}

void BıcakFırlatma::onBodyEntered(Entity&) {
  HerseyiKapat();
  if (GeciciKamera) GeciciKamera->setActive(true);
  if (PlayerCamera) PlayerCamera->setActive(false);
  Gidis = true;
  if (anim) anim->enabled = true;
  removeOwnTriggerVolume(entity());  // the shot runs once
}

void BıcakFırlatma::onFrame() {
  // Both flags are also false during the hold, which is what keeps the camera still until Delay
  // sets Gelis.
  if (!Gidis && !Gelis) return;
  // fly() and arriveBack() use both cameras without checking them, so this test has to come first.
  if (!GeciciKamera || !PlayerCamera) {
    warnOnce(*this, warned_, "GeciciKamera or PlayerCamera is unset; the shot cannot fly");
    return;
  }
  if (Gidis) {
    if (!fly(targetPosition, targetRotation)) return;
    Gidis = false;
    startSequence(Delay(kHoldSeconds));
  } else if (fly(PlayerCamera->position(), PlayerCamera->rotation())) {
    arriveBack();
  }
}

// At a frame time of 0.02 s the camera moves up to 0.4 units and makes 1% of the remaining turn.
// Arrival is judged by position alone. On the way back the target is read anew each frame, so the
// camera follows a player who moves.
bool BıcakFırlatma::fly(Vec3 position, Quat rotation) {
  const float dt = host().time.frameTime;
  GeciciKamera->setPosition(moveTowards(GeciciKamera->position(), position, kFlightSpeed * dt));
  // The turn is slower than the flight, so the camera often arrives still turning.
  GeciciKamera->setRotation(slerp(GeciciKamera->rotation(), rotation, kTurnRate * dt));
  return positionsEqual(GeciciKamera->position(), position);
}

void BıcakFırlatma::arriveBack() {
  GeciciKamera->setActive(false);
  PlayerCamera->setActive(true);
  Gelis = false;
  if (anim) anim->speed = kEndSpeed;
  HerseyiAc();
  // Destroying the part comes last because the steps above still use its members.
  entity().destroyPart(*this);
}

Sequence BıcakFırlatma::Delay(double seconds) {
  co_await wait(seconds);
  Gelis = true;
}

void BıcakFırlatma::lint(LintReport& report) const {
  if (!TargetCamera) report.error(*this, "TargetCamera is unset: the shot has no viewpoint");
  if (!GeciciKamera || !PlayerCamera) report.error(*this, "GeciciKamera or PlayerCamera is unset: the shot cannot fly");
  if (!hasTriggerVolume(entity())) report.error(*this, "the entity has no trigger volume: the shot never starts");
  if (!anim) report.warning(*this, "anim is unset: the knife throw is not animated");
}

}  // namespace gloam
