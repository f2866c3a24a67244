// The tap challenge: start, taps, timer, escape and death.
#include "threats/qte/tap_challenge.h"

#include <string>

#include "ads/ad_facade.h"
#include "host/animation/animator.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"
#include "threats/death/threat_parts.h"

namespace gloam {

using sequence_steps::run;
using sequence_steps::show;

// Runs a timed tapping struggle from trigger to escape or death. Entering the volume sets Trigger;
// while it is set, GUI passes add taps to Counter and each frame lowers timeLeft and asks settle()
// for the outcome. An escape plays its scene and a sequence may then restore the player, while a
// death sets Die, which the GUI handler turns into the death message. Subclasses supply only the
// rules.
void TapChallenge::describe(FieldVisitor& v) {
  v.field("BogusmaItem", BogusmaItem);
  v.field("BogusmaAnim", BogusmaAnim);
  v.field("KurtulmaItem", KurtulmaItem);
  v.field("KurtulmaAnim", KurtulmaAnim);
  v.field("OlmeItem", OlmeItem);
  v.field("OlmeAnim", OlmeAnim);
  v.field("player", player);
  v.field("audio", audio);
  v.field("Trigger", Trigger);
  v.field("Die", Die);
  v.field("Counter", Counter);
  v.field("timeLeft", timeLeft);
  death::describeStyle(v, "ButtonGuiStyle", ButtonGuiStyle);
  death::describeStyle(v, "LabelGuiStyle", LabelGuiStyle);
  v.field("myFont", myFont);
  v.field("DieNote", DieNote);
  v.field("DeadPanel", DeadPanel);
  v.field("SettingButton", SettingButton);
  v.field("CallAds", CallAds);
  v.field("Controls", Controls);
  describeHint(v);
}

// On a 1000 by 500 screen this gives x -125, y 100, width 1250 and height 625, so the area runs
// past the left, right and bottom edges and leaves only the top 100 pixels free.
Rect TapChallenge::tapArea(int w, int h) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  return Rect{static_cast<float>(w / 2) - fw / 1.6f, fh - fh / 1.25f, fw / 0.8f, fh / 0.8f};
}

void TapChallenge::onStart() {
  show(BogusmaItem, false);
  show(OlmeItem, false);
  show(KurtulmaItem, false);
  ButtonGuiStyle.fontSize = host().screenHeight / 15;
  death::setUp(*this, *this, deathRules());
  // An authored reference wins; the lookup by name is only the fallback.
  if (!Controls) Controls = scene().find("Controls");
  showHint(false, Counter, rules().requiredTaps);
}

// Counter and timeLeft are not reset here, so the challenge starts from their authored values. Any
// body starts it.
void TapChallenge::onBodyEntered(Entity&) {
  switchOn(audio);
  removeOwnTriggerVolume(entity());  // the challenge starts once
  show(Controls, false);
  Trigger = true;
  show(BogusmaItem, true);
  run(BogusmaAnim, true);
  show(player, false);
  showHint(true, Counter, rules().requiredTaps);
}

void TapChallenge::onFrame() {
  if (Trigger) {
    timeLeft -= host().time.frameTime;
    switch (settle(timeLeft, Counter, rules().requiredTaps)) {
      case Outcome::Escaped:
        succeed();
        break;
      case Outcome::Died:
        fail();
        break;
      case Outcome::Running:
        break;
    }
  }
  // The hint follows the challenge: on while the taps count, off once it is settled.
  showHint(Trigger, Counter, rules().requiredTaps);
}

// With 12 taps required, 12 taps and 2.0 s left escape at once, while 11 taps at -0.01 s die. At
// exactly 0 the result is Running, and the next frame's step takes the timer below zero and
// decides.
TapChallenge::Outcome TapChallenge::settle(float timeLeft, int counter, int requiredTaps) {
  const bool enough = counter >= requiredTaps;
  // A timer at exactly 0 decides nothing. The required taps counted by the frame in which the
  // time runs out still escape, so every challenge ends one way or the other.
  if (timeLeft > 0 && enough) return Outcome::Escaped;
  if (timeLeft < 0) return enough ? Outcome::Escaped : Outcome::Died;
  return Outcome::Running;
}

void TapChallenge::succeed() {
  playEscape();
  startSequence(KurtulmaAnimDelay());  // its first step still sees Trigger set
  Trigger = false;
}

// Clearing Trigger stops both the timer and the tap area, so this runs once per challenge.
void TapChallenge::fail() {
  playDeath();
  Trigger = false;
  Die = true;
}

Sequence TapChallenge::KurtulmaAnimDelay() {
  // succeed() must start this sequence before it clears Trigger. In the other order it would end
  // here, and the player and controls would stay hidden.
  if (!Trigger) co_return;
  co_await wait(escapeClipSeconds());
  // Under rules that do not restore, the escape scene stays up and the player stays hidden.
  if (!rules().restoresAfterEscape) co_return;
  show(KurtulmaItem, false);
  show(player, true);
  show(Controls, true);
}

void TapChallenge::onGui(Gui& gui) {
  if (Trigger) drawTapArea(gui);
  death::drawMessage(gui, *this, *this, deathRules(), deathClipSeconds());
}

void TapChallenge::drawTapArea(Gui& gui) {
  countTaps(gui, ButtonGuiStyle, Counter, host().log);
  // Updating the hint here shows a tap on the bar without waiting for the next onFrame().
  showHint(Trigger, Counter, rules().requiredTaps);
}

void TapChallenge::countTaps(Gui& gui, const GuiStyle& style, int& counter, Log& log) {
  // A style has no background of its own: a transparent colour keeps the area invisible.
  const Color before = gui.color;
  gui.color = Color{1, 1, 1, 0};
  const bool tapped = gui.button(tapArea(gui.screenWidth(), gui.screenHeight()), "", style);
  // The colour is put back before the early return; otherwise whatever is drawn next would be
  // transparent as well.
  gui.color = before;
  if (!tapped) return;
  ++counter;
  log.info(std::to_string(counter));
}

double TapChallenge::deathClipSeconds() {
  // onGui() asks for this length on every pass, so the early return also holds back the warning
  // until someone has died.
  if (!Die) return 0;
  if (!OlmeAnim) warnOnce(*this, warnedClip_, "OlmeAnim is unset; the fail panel opens without waiting");
  return OlmeAnim ? OlmeAnim->firstClipLength() : 0.0;
}

void TapChallenge::lint(LintReport& report) const {
  death::lint(report, *this, *this, deathRules());
  lintHint(report, *this);
  if (!hasTriggerVolume(entity())) report.error(*this, "the entity has no trigger volume: the challenge never starts");
  if (!OlmeAnim || OlmeAnim->clips.empty())
    report.warning(*this, "OlmeAnim is unset or has no clip: the fail panel opens at once");
  if (!KurtulmaAnim || KurtulmaAnim->clips.empty())
    report.warning(*this, "KurtulmaAnim is unset or has no clip: the escape ends at once");
  if (!BogusmaItem || !KurtulmaItem || !OlmeItem)
    report.warning(*this, "BogusmaItem, KurtulmaItem or OlmeItem is unset: part of the struggle is not shown");
  if (!player) report.warning(*this, "player is unset: the player stays visible during the struggle");
  // Looks the name up as onStart() does, so a scene relying on that fallback gets no warning.
  if (!Controls && !scene().find("Controls", true))
    report.warning(*this, "Controls is unset and no entity is named 'Controls': the controls stay");
}

}  // namespace gloam
