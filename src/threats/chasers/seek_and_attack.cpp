// PlayerSeekAndAttack and the dream chapter 8 chaser.
#include "threats/chasers/seek_and_attack.h"

#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"
#include "kit/subtitle_style.h"
#include "threats/chasers/chase_step.h"
#include "threats/death/threat_parts.h"
#include "threats/patrols/patrol.h"
#include "threats/patrols/walk.h"

namespace gloam {

// Runs two chasers that leave their patrol to pursue the player and catch at close range. In each
// frame, a player within SeekRange while time moves means pursuit; otherwise the patrol gets the
// entity back. ReturnPatrol records that a pursuit took the entity over, so the hand-back happens
// once. Die marks the catch: in PlayerSeekAndAttack it makes onGui draw the death message and
// start the fail sequences that clear it, while the dream chaser only sets it.
void PlayerSeekAndAttack::describe(FieldVisitor& v) {
  v.field("SeekRange", SeekRange);
  v.field("AttackRange", AttackRange);
  v.field("Player", Player);
  v.field("direction", direction);
  v.field("ReturnPatrol", ReturnPatrol);
  v.field("Speed", Speed);
  v.field("SesKaynagı", SesKaynagı);
  v.field("ChaseSesKaynagı", ChaseSesKaynagı);
  v.field("ChaseNote", ChaseNote);
  v.field("RunNote", RunNote);
  v.field("KapatilacakSesVarMi", KapatilacakSesVarMi);
  v.field("KapatilacakSes", KapatilacakSes);
  death::describe(v, *this);
  v.field("ChaseSting", ChaseSting);
}

void PlayerSeekAndAttack::onStart() {
  SesKaynagı = entity().get<AudioSource>();
  // The object goes in twice because it is both the behaviour and, through its second base, the
  // holder of the death fields.
  death::setUp(*this, *this, kDeath);
  RunNote = host().texts.lookUp(kRunKey);
}

void PlayerSeekAndAttack::onFrame() {
  if (!Player) {
    warnOnce(*this, warnedPlayer_, "Player is unset; the chaser stands still");
    return;
  }
  Patrol* patrol = entity().get<Patrol>();
  if (!patrol) warnOnce(*this, warnedPatrol_, "the entity has no Patrol; the patrol hand-over is skipped");
  Animator* animator = entity().get<Animator>();
  // Counted down before the range test, so the rest also runs out while the entity patrols.
  if (stingRest_ > 0) stingRest_ -= host().time.frameTime;
  if (chase::distance(*Player, entity()) <= SeekRange && movingTime(host().time.timeScale))
    pursue(patrol, animator);
  else
    giveUp(patrol, animator);
}

// Called in each frame of the chase, so its steps must bear repeating; only the sting and the
// catch are guarded.
void PlayerSeekAndAttack::pursue(Patrol* patrol, Animator* animator) {
  if (patrol) patrol->Patrol_ = false;
  ReturnPatrol = true;
  chase::turn(entity(), *Player, direction);
  // A true result means the chaser is still running; false means it is within AttackRange and
  // leads to the catch.
  if (chase::approach(entity(), direction, AttackRange, Speed)) {
    chase::setBools(animator, true, false);
    // ChaseNote still holds the previous frame's state here, so a false value marks the first
    // frame of a chase; setting it earlier would silence the sting for good. If a sting plays at 0
    // s and the player leaves and returns at 5 s, about 3 s of rest remain: that chase starts
    // without a sting and gets none later, because ChaseNote is then true.
    if (!ChaseNote && ChaseSting && stingRest_ <= 0) {
      ChaseSting->play();
      stingRest_ = kStingRestSeconds;
    }
    ChaseNote = true;
    switchOn(ChaseSesKaynagı);
    return;
  }
  // Die keeps the catch from repeating while the message shows. Once the fail sequence clears it,
  // a chaser still in reach would catch again unless time has stopped.
  if (!Die) catchPlayer(animator);
}

void PlayerSeekAndAttack::catchPlayer(Animator* animator) {
  ChaseNote = false;
  switchOff(ChaseSesKaynagı);
  chase::setBools(animator, false, true);
  // Die is passed by reference and set in there, which is what makes onGui begin drawing the
  // message.
  death::catchPlayer(SesKaynagı, Die, SettingButton, Controls);
  if (KapatilacakSesVarMi) switchOff(KapatilacakSes);
}

// Runs in each frame without pursuit, including while time is stopped. Clearing ChaseNote makes a
// chase resumed after a pause count as a new one, with the sting still bound by its rest.
void PlayerSeekAndAttack::giveUp(Patrol* patrol, Animator* animator) {
  ChaseNote = false;
  switchOff(ChaseSesKaynagı);
  chase::setBools(animator, false, false);
  // Without this guard the patrol would be forced back on in each idle frame, even if something
  // else had switched it off.
  if (!ReturnPatrol) return;
  if (patrol) patrol->Patrol_ = true;
  ReturnPatrol = false;
}

void PlayerSeekAndAttack::onGui(Gui& gui) {
  death::drawMessage(gui, *this, *this, kDeath, kWaitSeconds);
  if (ChaseNote)
    gui.slotLabel(kSubtitleSlot, subtitleRect(gui.screenWidth(), gui.screenHeight()), RunNote, LabelGuiStyle);
}

void PlayerSeekAndAttack::lint(LintReport& report) const {
  lintChaser(report, *this, Player, SeekRange, AttackRange, true);
  death::lint(report, *this, *this, kDeath);
  if (!Controls) report.warning(*this, "Controls is unset: the on-screen controls stay after the catch");
  if (!ChaseSesKaynagı) report.warning(*this, "ChaseSesKaynagı is unset: the chase is silent");
  if (KapatilacakSesVarMi && !KapatilacakSes)
    report.warning(*this, "KapatilacakSesVarMi is set but KapatilacakSes is unset");
  lintOwnClip(report, *this, "death");
  report.textKey(*this, kRunKey);
}

void Dream8OzelPlayerSeekAndAttack::describe(FieldVisitor& v) {
  v.field("SeekRange", SeekRange);
  v.field("AttackRange", AttackRange);
  v.field("Player", Player);
  v.field("direction", direction);
  v.field("ReturnPatrol", ReturnPatrol);
  v.field("Speed", Speed);
  v.field("SesKaynagı", SesKaynagı);
  v.field("Die", Die);
  v.field("SettingButton", SettingButton);
  v.field("Controls", Controls);
}

void Dream8OzelPlayerSeekAndAttack::onStart() { SesKaynagı = entity().get<AudioSource>(); }

void Dream8OzelPlayerSeekAndAttack::onFrame() {
  if (!Player) {
    warnOnce(*this, warnedPlayer_, "Player is unset; the chaser stands still");
    return;
  }
  Patrol* patrol = entity().get<Patrol>();
  if (!patrol) warnOnce(*this, warnedPatrol_, "the entity has no Patrol; the patrol hand-over is skipped");
  Animator* animator = entity().get<Animator>();
  // The reverse of the test in PlayerSeekAndAttack: a player exactly at SeekRange is still
  // pursued.
  if (chase::distance(*Player, entity()) > SeekRange || !movingTime(host().time.timeScale)) {
    chase::setBools(animator, false, false);
    if (ReturnPatrol) {
      if (patrol) patrol->PatrolOn();
      ReturnPatrol = false;
    }
    return;
  }
  if (patrol) patrol->PatrolOff();
  ReturnPatrol = true;
  chase::turn(entity(), *Player, direction);
  // Within reach and with Die already set, neither branch runs, so the animator keeps the states
  // it was last given.
  if (chase::approach(entity(), direction, AttackRange, Speed)) {
    chase::setBools(animator, true, false);
  } else if (!Die) {
    chase::setBools(animator, false, true);
    death::catchPlayer(SesKaynagı, Die, SettingButton, Controls);
  }
}

void Dream8OzelPlayerSeekAndAttack::lint(LintReport& report) const {
  lintChaser(report, *this, Player, SeekRange, AttackRange, true);
  lintOwnClip(report, *this, "catch");
}

void lintChaser(LintReport& report, const Behaviour& chaser, const Entity* player, float seekRange, float attackRange,
                bool needsPatrol) {
  if (!player) report.error(chaser, "Player is unset: the chaser never moves");
  // Equal ranges count too. With both at 5, a player noticed at 5 or less is no farther than 5
  // horizontally, so there is no stretch left to run.
  if (attackRange >= seekRange)
    report.warning(chaser, "AttackRange is not below SeekRange: the chaser catches the moment it notices");
  if (needsPatrol && !chaser.entity().get<Patrol>())
    report.error(chaser, "the entity carries no Patrol: the chaser cannot stop and restart its patrol");
  if (!chaser.entity().get<Animator>())
    report.warning(chaser, "the entity has no Animator: the run and attack states never show");
}

}  // namespace gloam
