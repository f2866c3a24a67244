// The family death struggles: the tap challenge of the quick-time events, started not by a
// trigger volume but by being enabled (the host runs the start step the first frame after).
// Both outcomes end in the depiction scene: an escape after one wait, a death after another.
// KarimizOlum is the wife's struggle (Hilde present, taps count from 1 s after the start),
// KizimizOlum the daughter's (taps count at once, the player and a struggle sound).
#pragma once

#include <string_view>

#include "host/behaviour/behaviour.h"
#include "host/gui/gui.h"
#include "threats/qte/struggle_hint.h"
#include "threats/qte/struggle_scenes.h"

namespace gloam {

class Animator;
class AudioSource;

// The scene both struggles end in.
inline constexpr std::string_view kDepictionScene = "11-CennetTasviri";

class FamilyStruggle : public Behaviour, public StruggleScenes, public StruggleHint {
 public:
  static constexpr int kRequiredTaps = 10;
  static constexpr float kSeconds = 5.0f;

  bool Trigger = false;  // the challenge runs: taps count, the timer runs
  bool Die = false;      // the struggle was lost; never cleared
  int Counter = 0;
  float timeLeft = kSeconds;
  GuiStyle ButtonGuiStyle;  // the invisible tap area; font size H div 15

  void onFrame() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

 protected:
  // The fields both struggles share, in their authored order.
  void describeStruggle(FieldVisitor& v);
  void describeChallenge(FieldVisitor& v);
  // Hides the three scenes and sizes the tap area.
  void hideScenes();
  // Shows the struggle scene and runs its animator.
  void showStruggle();
  // Seconds from the settled outcome to the scene load.
  virtual double escapeSeconds() const = 0;
  virtual double deathSeconds() const = 0;

 private:
  void succeed();
  void fail();
  Sequence KurtulmaAnimDelay();
  Sequence LoadAfter(double seconds, bool onlyWhileDead);
  bool loadRequested_ = false;
};

class KarimizOlum : public FamilyStruggle {
  GLOAM_PART(KarimizOlum)
 public:
  Entity* Hilde = nullptr;  // hidden before the first frame

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

 protected:
  double escapeSeconds() const override { return 9.3; }  // Delay3
  double deathSeconds() const override { return 14.0; }  // Delay

 private:
  Sequence Delay2();
};

class KizimizOlum : public FamilyStruggle {
  GLOAM_PART(KizimizOlum)
 public:
  Entity* player = nullptr;      // hidden during the struggle
  AudioSource* audio = nullptr;  // the struggle sound

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

 protected:
  double escapeSeconds() const override { return 14.0; }  // Delay2
  double deathSeconds() const override { return 11.0; }   // Delay
};

}  // namespace gloam
