// The follower, its trigger and the watcher.
#include "threats/chasers/followers.h"

#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"
#include "threats/chasers/chase_step.h"
#include "threats/death/threat_parts.h"
#include "threats/patrols/walk.h"

namespace gloam {

// Drives three scene parts around the player: a follower that keeps its distance and screams, a
// trigger that activates an entity, and a watcher that only turns. The follower and the watcher
// work frame by frame from Player and do nothing but warn when it is unset. The follower's onFrame
// moves first and then compares yaws; a match starts the Delay sequence, and TekCıglık keeps that
// from happening twice. The trigger acts on the first body to enter and then removes its own
// volume.
void FollowPlayer::describe(FieldVisitor& v) {
  v.field("SeekRange", SeekRange);
  v.field("Player", Player);
  v.field("direction", direction);
  v.field("Speed", Speed);
  v.field("FollowDistance", FollowDistance);
  v.field("AngleDiffrence", AngleDiffrence);
  v.field("TekCıglık", TekCıglık);
  v.field("ScreamAnim", ScreamAnim);
  v.field("SesKaynak", SesKaynak);
}

void FollowPlayer::onStart() {
  ScreamAnim = entity().get<Animator>();
  SesKaynak = entity().get<AudioSource>();
}

// The time scale plays no part here: the follower also keeps its distance while paused.
void FollowPlayer::onFrame() {
  if (!Player) {
    warnOnce(*this, warnedPlayer_, "Player is unset; the follower stands still");
    return;
  }
  // Beyond SeekRange the follower neither turns nor advances, but the yaw test below still runs,
  // so the scream can start at any distance.
  if (chase::distance(*Player, entity()) <= SeekRange) {
    chase::turn(entity(), *Player, direction);
    chase::approach(entity(), direction, FollowDistance, Speed);
  }
  // Yaws as the host reports them (0..360), with no wrap-around.
  const float a = entity().localEuler().y - 180.0f - Player->localEuler().y;
  // With the follower at yaw 100 and the player at 90, a is 100 - 180 - 90 = -170, inside the -220
  // to -140 window, and 170 is stored.
  AngleDiffrence = -a;
  if (lookingAt(a) && !TekCıglık) {
    if (ScreamAnim) ScreamAnim->enabled = true;
    startSequence(Delay());
    TekCıglık = true;
  }
}

// The animation is enabled at once and the sound follows half a second later. The source has to be
// off until then, since switching on one that is already on starts nothing.
Sequence FollowPlayer::Delay() {
  co_await wait(kScreamDelay);
  switchOn(SesKaynak);
}

void FollowPlayer::lint(LintReport& report) const {
  if (!Player) report.error(*this, "Player is unset: the follower never moves");
  if (!entity().get<Animator>()) report.warning(*this, "the entity has no Animator: the scream shows no animation");
  lintOwnClip(report, *this, "scream");
}

void PlayerFollowTetik::describe(FieldVisitor& v) { v.field("TakipEdenObje", TakipEdenObje); }

// The entering body is not examined, and the volume is removed even when TakipEdenObje is unset.
void PlayerFollowTetik::onBodyEntered(Entity&) {
  if (TakipEdenObje)
    TakipEdenObje->setActive(true);
  else
    host().log.warn(ownerName(*this) + ": TakipEdenObje is unset; no follower appears");
  removeOwnTriggerVolume(entity());  // fires once
}

void PlayerFollowTetik::lint(LintReport& report) const {
  if (!TakipEdenObje) report.error(*this, "TakipEdenObje is unset: the trigger brings no follower");
  if (!hasTriggerVolume(entity())) report.error(*this, "the entity has no trigger volume: it never fires");
}

void PlayerHareketIzleme::describe(FieldVisitor& v) {
  v.field("Player", Player);
  v.field("direction", direction);
}

// The look rotation is applied to the local rotation, relative to the parent, as authored.
void PlayerHareketIzleme::onFrame() {
  if (!Player) {
    warnOnce(*this, warnedPlayer_, "Player is unset; the watcher does not turn");
    return;
  }
  direction = flatOffset(entity().position(), Player->position());
  // Each frame covers the same fraction of the remaining angle, so the turn slows as it closes in,
  // and its speed follows the frame rate.
  entity().localRotation = slerp(entity().localRotation, lookRotation(direction), chase::kTurnFraction);
}

void PlayerHareketIzleme::lint(LintReport& report) const {
  if (!Player) report.error(*this, "Player is unset: the watcher never turns");
}

}  // namespace gloam
