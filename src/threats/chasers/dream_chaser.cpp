// The growing dream chaser.
#include "threats/chasers/dream_chaser.h"

#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"
#include "threats/chasers/chase_step.h"
#include "threats/chasers/seek_and_attack.h"
#include "threats/patrols/walk.h"

namespace gloam {

// Holds a chaser back until it has grown, then lets it pursue and catch the player. onFrame checks
// range and time first, then calls pursue before grow. The last grow call sets TakipEt, so pursuit
// begins on the following frame. From then on ScaleArttır stays false, because ScaleValue no
// longer lies below kFullScale.
void DreamAraziTakipSaldırı::describe(FieldVisitor& v) {
  v.field("SeekRange", SeekRange);
  v.field("AttackRange", AttackRange);
  v.field("Player", Player);
  v.field("direction", direction);
  v.field("Speed", Speed);
  v.field("SesKaynagı", SesKaynagı);
  v.field("ScaleValue", ScaleValue);
  v.field("ScaleArttır", ScaleArttır);
  v.field("TakipEt", TakipEt);
  death::describe(v, *this);
}

void DreamAraziTakipSaldırı::onStart() {
  SesKaynagı = entity().get<AudioSource>();
  death::setUp(*this, *this, kDeath);
  ScaleValue = kStartScale;
}

void DreamAraziTakipSaldırı::onFrame() {
  if (!Player) {
    warnOnce(*this, warnedPlayer_, "Player is unset; the chaser stands still");
    return;
  }
  // Out of range both the growth and the pursuit wait where they are.
  if (chase::distance(*Player, entity()) > SeekRange) {
    chase::setBools(entity().get<Animator>(), false, false);
    return;
  }
  if (ScaleValue < kFullScale) ScaleArttır = true;
  const bool moving = movingTime(host().time.timeScale);
  if (TakipEt && moving) pursue();
  if (ScaleArttır && moving) grow();
}

void DreamAraziTakipSaldırı::pursue() {
  Animator* animator = entity().get<Animator>();
  chase::turn(entity(), *Player, direction);
  if (chase::approach(entity(), direction, AttackRange, Speed)) {
    chase::setBools(animator, true, false);
  } else if (!Die) {
    // While Die is set, a player within AttackRange leads to neither branch, so the animator bools
    // and the death flow are left alone.
    chase::setBools(animator, false, true);
    death::catchPlayer(SesKaynagı, Die, SettingButton, Controls);
  }
}

void DreamAraziTakipSaldırı::grow() {
  if (ScaleValue < kFullScale) {
    // From 0.7 to 3.0 in steps of 0.003 takes about 767 growing frames, and one more call then
    // ends the growth. The scale is assigned, not multiplied, so the first step replaces the
    // entity's own scale with 0.703 on all axes.
    ScaleValue += kGrowthPerFrame;
    entity().localScale = Vec3(ScaleValue);
    return;
  }
  ScaleArttır = false;
  TakipEt = true;
}

void DreamAraziTakipSaldırı::onGui(Gui& gui) { death::drawMessage(gui, *this, *this, kDeath, kWaitSeconds); }

void DreamAraziTakipSaldırı::lint(LintReport& report) const {
  lintChaser(report, *this, Player, SeekRange, AttackRange, false);
  death::lint(report, *this, *this, kDeath);
  if (!Controls) report.warning(*this, "Controls is unset: the on-screen controls stay after the catch");
  lintOwnClip(report, *this, "death");
}

}  // namespace gloam
