// The family death struggles: start, taps, settling, the escape and death scenes, and the
// load of the depiction scene that follows either outcome.
#include "threats/family/family_struggle.h"

#include <string>

#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "threats/death/death_flow.h"
#include "threats/death/threat_parts.h"
#include "threats/family/struggle_starters.h"
#include "threats/family/switches.h"
#include "threats/qte/tap_challenge.h"

namespace gloam {

using sequence_steps::run;
using sequence_steps::show;

namespace {

// Whether a starter in the scene enables this struggle.
bool hasStarter(const FamilyStruggle& struggle) {
  for (const Entity* e : struggle.scene().entities()) {
    for (const auto* s : e->getAll<ActiveScript>())
      if (s->script == &struggle) return true;
    for (const auto* s : e->getAll<ActiveScript2>())
      if (s->script == &struggle) return true;
  }
  return false;
}
}  // namespace

void FamilyStruggle::describeStruggle(FieldVisitor& v) {
  v.field("BogusmaItem", BogusmaItem);
  v.field("BogusmaAnim", BogusmaAnim);
  v.field("OlmeItem", OlmeItem);
  v.field("OlmeAnim", OlmeAnim);
  v.field("KurtulmaItem", KurtulmaItem);
  v.field("KurtulmaAnim", KurtulmaAnim);
}

void FamilyStruggle::describeChallenge(FieldVisitor& v) {
  v.field("Trigger", Trigger);
  v.field("Die", Die);
  v.field("Counter", Counter);
  v.field("timeLeft", timeLeft);
  death::describeStyle(v, "ButtonGuiStyle", ButtonGuiStyle);
}

void FamilyStruggle::hideScenes() {
  show(BogusmaItem, false);
  show(OlmeItem, false);
  show(KurtulmaItem, false);
  ButtonGuiStyle.fontSize = host().screenHeight / 15;
  showHint(false, Counter, kRequiredTaps);
}

void FamilyStruggle::showStruggle() {
  show(BogusmaItem, true);
  run(BogusmaAnim, true);
}

void FamilyStruggle::onFrame() {
  if (Trigger) {
    timeLeft -= host().time.frameTime;
    switch (TapChallenge::settle(timeLeft, Counter, kRequiredTaps)) {
      case TapChallenge::Outcome::Escaped:
        succeed();
        break;
      case TapChallenge::Outcome::Died:
        fail();
        break;
      case TapChallenge::Outcome::Running:
        break;
    }
  }
  // The hint follows the challenge: on once the taps count, off once it is settled.
  showHint(Trigger, Counter, kRequiredTaps);
}

void FamilyStruggle::succeed() {
  playEscape();
  startSequence(KurtulmaAnimDelay());  // its first step still sees Trigger set
  Trigger = false;
  startSequence(LoadAfter(escapeSeconds(), false));
}

void FamilyStruggle::fail() {
  playDeath();
  Trigger = false;
  Die = true;
}

Sequence FamilyStruggle::KurtulmaAnimDelay() {
  if (!Trigger) co_return;
  co_await wait(escapeClipSeconds());
  show(KurtulmaItem, false);
}

void FamilyStruggle::onGui(Gui& gui) {
  if (Trigger) {
    TapChallenge::countTaps(gui, ButtonGuiStyle, Counter, host().log);
    showHint(Trigger, Counter, kRequiredTaps);
  }
  // A new wait in every pass while Die holds; the first to end loads the scene.
  if (Die) startSequence(LoadAfter(deathSeconds(), true));
}

Sequence FamilyStruggle::LoadAfter(double seconds, bool onlyWhileDead) {
  co_await wait(seconds);
  if (onlyWhileDead && !Die) co_return;
  // The waits started in one frame all end together: one request is enough, and a refused
  // name is then logged once rather than by every pending wait.
  if (loadRequested_) co_return;
  loadRequested_ = true;
  host().scenes.load(std::string(kDepictionScene));
}

void FamilyStruggle::lint(LintReport& report) const {
  lintHint(report, *this);
  if (enabled()) report.warning(*this, "the behaviour is enabled in the scene: the struggle starts with the scene");
  if (!hasStarter(*this)) report.warning(*this, "no ActiveScript or ActiveScript2 in the scene enables this struggle");
  if (!BogusmaItem || !KurtulmaItem || !OlmeItem)
    report.warning(*this, "BogusmaItem, KurtulmaItem or OlmeItem is unset: part of the struggle is not shown");
  if (!KurtulmaAnim || KurtulmaAnim->clips.empty())
    report.warning(*this, "KurtulmaAnim is unset or has no clip: the escape scene goes at once");
  if (!scene().host().scenes.entry(std::string(kDepictionScene)))
    report.warning(*this, "the build list has no scene '" + std::string(kDepictionScene) +
                              "': the struggle ends without loading it");
}

void KarimizOlum::describe(FieldVisitor& v) {
  describeStruggle(v);
  v.field("Hilde", Hilde);
  describeChallenge(v);
  describeHint(v);
}

void KarimizOlum::onStart() {
  show(Hilde, false);
  hideScenes();
  showStruggle();
  startSequence(Delay2());
}

Sequence KarimizOlum::Delay2() {
  co_await wait(1.0);
  Trigger = true;
}

void KarimizOlum::lint(LintReport& report) const {
  FamilyStruggle::lint(report);
  if (!Hilde) report.warning(*this, "Hilde is unset: she is not hidden when the struggle starts");
}

void KizimizOlum::describe(FieldVisitor& v) {
  describeStruggle(v);
  describeChallenge(v);
  v.field("player", player);
  v.field("audio", audio);
  describeHint(v);
}

void KizimizOlum::onStart() {
  hideScenes();
  switchOn(audio);
  Trigger = true;
  showStruggle();
  show(player, false);
  showHint(true, Counter, kRequiredTaps);
}

void KizimizOlum::lint(LintReport& report) const {
  FamilyStruggle::lint(report);
  if (!player) report.warning(*this, "player is unset: the player stays visible during the struggle");
  if (!audio) report.warning(*this, "audio is unset: the struggle is silent");
}

}  // namespace gloam
