// Tap challenges: a struggle in which the player must tap the screen a required number of
// times before a five-second timer runs out. A body entering the trigger volume hides the
// player and the controls and shows the struggle scene; success plays the escape scene,
// failure the death scene and the death flow. QuickEvent is the general struggle,
// KarimizAnimBicaklanmQuick the wife-stabbing struggle, which needs more taps, shows no ad and
// gives nothing back after its escape.
#pragma once

#include "host/behaviour/behaviour.h"
#include "threats/death/death_flow.h"
#include "threats/qte/struggle_hint.h"
#include "threats/qte/struggle_scenes.h"

namespace gloam {

class Animator;
class AudioSource;
class Log;

struct ChallengeRules {
  int requiredTaps;
  FailAd ad;                 // at the fail panel
  bool restoresAfterEscape;  // the escape clip ends by giving back the player and controls
};

// The struggle scene and the hint are inactive before the first frame.
class TapChallenge : public Behaviour, public DeathFlowFields, public StruggleScenes, public StruggleHint {
 public:
  static constexpr float kSeconds = 5.0f;

  Entity* player = nullptr;      // hidden during the challenge
  AudioSource* audio = nullptr;  // struggle sound
  bool Trigger = false;          // running: taps count and the timer runs
  int Counter = 0;
  float timeLeft = kSeconds;
  GuiStyle ButtonGuiStyle;  // the invisible tap area; font size H div 15

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void onFrame() override;
  void onGui(Gui& gui) override;
  void lint(LintReport& report) const override;

  virtual const ChallengeRules& rules() const = 0;
  DeathRules deathRules() const { return {"Die_Note", 10, SettingsHide::DisableImage, rules().ad, false}; }

  // ((W div 2) − W/1.6, H − H/1.25, W/0.8, H/0.8): everything below the top fifth.
  static Rect tapArea(int w, int h);

  // Shared with the family struggles, which run the same challenge from their own start.
  // How a running challenge stands after this frame's timer step.
  enum class Outcome { Running, Escaped, Died };
  static Outcome settle(float timeLeft, int counter, int requiredTaps);
  // Draws the invisible tap area; a completed press adds 1 to `counter` and logs the count.
  static void countTaps(Gui& gui, const GuiStyle& style, int& counter, Log& log);

 private:
  void succeed();
  void fail();
  void drawTapArea(Gui& gui);
  double deathClipSeconds();
  Sequence KurtulmaAnimDelay();
  bool warnedClip_ = false;
};

class QuickEvent : public TapChallenge {
  GLOAM_PART(QuickEvent)
 public:
  static constexpr ChallengeRules kRules{12, FailAd::ShowBanner, true};
  const ChallengeRules& rules() const override { return kRules; }
};

class KarimizAnimBicaklanmQuick : public TapChallenge {
  GLOAM_PART(KarimizAnimBicaklanmQuick)
 public:
  static constexpr ChallengeRules kRules{18, FailAd::None, false};
  const ChallengeRules& rules() const override { return kRules; }
};

}  // namespace gloam
