// Screens of single scenes: ComingSoon shows "COMING SOON" for its last 8 seconds and returns
// to the main menu, AutoScrolling raises a credits text until the player touches it, and
// FPSGostergesi draws a smoothed frame time and frame rate.
#pragma once

#include "host/behaviour/behaviour.h"
#include "host/gui/gui.h"

namespace gloam {

class RectTransform;

class ComingSoon : public Behaviour {
  GLOAM_PART(ComingSoon)
 public:
  static constexpr float kLabelFrom = 8;  // seconds left when the label appears
  static constexpr int kFontSize = 100;

  float Countdown = 0;
  GuiStyle guiStyle;
  std::string fontsty;  // font of the label
  bool Guı = false;     // the label is drawn

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void onGui(Gui& gui) override;

  static Rect labelRect(int w, int h);
};

class AutoScrolling : public Behaviour {
  GLOAM_PART(AutoScrolling)
 public:
  static constexpr float kSpeed = 100;    // units per second
  static constexpr float kTop = 2597;     // the text stops rising above this height
  static constexpr float kStart = -1490;  // the height StopScrol puts it back to

  Vec3 localPos{0, 0, 0};
  int Touch = 0;  // touches inside the area; non-zero stops the scroll
  bool StartScroling = false;
  Rect bounds;                     // the touch area, screen pixels, origin bottom left
  RectTransform* panel = nullptr;  // "MaskScroolRect"; not used further

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onPhysicsStep() override;
  void lint(LintReport& report) const override;

  void StartScrol();
  void StopScrol();

  static Rect touchArea(int w, int h);
};

class FPSGostergesi : public Behaviour {
  GLOAM_PART(FPSGostergesi)
 public:
  float deltaTime = 0;  // smoothed frame time, seconds

  void describe(FieldVisitor& v) override;
  void onFrame() override;
  void onGui(Gui& gui) override;

  // "16.7 ms (60 fps)" for a smoothed frame time of 1/60 s.
  static std::string text(float deltaTime);
};

}  // namespace gloam
