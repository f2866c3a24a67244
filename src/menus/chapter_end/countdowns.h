// Timed chapters: GerisayimBolumBitis counts the chapter time down and, at its end, removes the
// patrol and ends the chapter by the progress rule (survived); ZamanBolumYoneticisi counts down
// and, at its end, opens the chapter end panel with time stopped (time is up). Both end at
// 0.9 seconds left, count scaled time and keep acting in every frame after the end.
#pragma once

#include <string>

#include "host/behaviour/behaviour.h"

namespace gloam {

class UiButton;
class UiText;
class UiToggle;

// The remaining time as minutes and seconds, each at least two digits: 125.4 gives "02:05".
std::string clockText(float seconds);

class GerisayimBolumBitis : public Behaviour {
  GLOAM_PART(GerisayimBolumBitis)
 public:
  static constexpr float kEndsAt = 0.9f;

  float BolumZamanSiniri = 0;  // seconds left
  UiText* GeriSayimText = nullptr;
  int LevelSelectButtonIndex = 0;
  Entity* SplashScreen = nullptr;
  Entity* PatrolHilde = nullptr;
  Entity* BitisButtonlariPanel = nullptr;  // not read
  UiButton* DevamButtonu = nullptr;        // not read
  UiToggle* SettingButton = nullptr;       // not read

  void describe(FieldVisitor& v) override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  void BolumGec();

 private:
  bool warnedText_ = false;
  bool warnedPatrol_ = false;
};

class ZamanBolumYoneticisi : public Behaviour {
  GLOAM_PART(ZamanBolumYoneticisi)
 public:
  static constexpr float kEndsAt = 0.9f;

  float BolumZamanSiniri = 0;
  UiText* GeriSayimText = nullptr;
  UiToggle* SettingButton = nullptr;      // found by name before the first frame
  Entity* BitisButonlariPanel = nullptr;  // found by name when the time is up
  int GeriSayimVarMi = 0;                 // 0 runs the countdown; anything else switches it off

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  // Hides the chapter end panel again; free for a button of the scene.
  void MevcutBolumIndexGuncelle();

 private:
  void show(const std::string& text);
  bool warnedText_ = false;
  bool warnedPanel_ = false;
  bool warnedSettings_ = false;
};

}  // namespace gloam
