// Two story set pieces driven by their own behaviours: the depiction scene, whose video
// gives way to a replay-or-continue panel after 67 seconds, and the ground floor's computer
// scene, which takes the view to a close-up camera for a fixed time.
#pragma once

#include <string>

#include "host/behaviour/behaviour.h"

namespace gloam {

class Camera;
class AltyazilarZemin;

class TasvirScript : public Behaviour {
  GLOAM_PART(TasvirScript)
 public:
  std::string BackMenu;  // the continue button's caption
  std::string Replay;    // the replay button's caption
  float Time_ = 0;
  Entity* Canvas = nullptr;  // the end panel, shown from 67 s
  Entity* Video = nullptr;   // hidden from 67 s

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  void SetLanguage();
  void ReplayScene();
  void OpenMainMenu();

  static constexpr float kVideoLength = 67;
  static constexpr int kContinueSceneIndex = 13;
  static constexpr int kReachedCurrentLevel = 10;

 private:
  bool warned_ = false;
};

class BilgisayarTetikler : public Behaviour {
  GLOAM_PART(BilgisayarTetikler)
 public:
  Camera* camera1 = nullptr;  // the player's camera
  Camera* camera2 = nullptr;  // the computer close-up
  Entity* Kol = nullptr;      // the player's arms
  Entity* Kol2 = nullptr;     // the arms at the computer
  Entity* Compt1 = nullptr;
  Entity* Compt2 = nullptr;
  float TotalAnimTime = 0;
  float AnimTime1 = 0;
  float AnimTime2 = 0;
  float Timer = 0;
  bool Enter = false;
  AltyazilarZemin* AltyaziZemin = nullptr;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onBodyEntered(Entity& body) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  // The computer line shows this long after the entry.
  static constexpr float kComputerLineDelay = 18;

 private:
  void endScene();
  void scaleControls(float s);
  bool warnedControls_ = false;
};

}  // namespace gloam
