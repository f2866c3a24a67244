// InGameSettings: the full pause menu of a chapter. It stops time and sound at fixed 0 and
// resumes at fixed 1, shows the banner, blurs the view, and offers graphics quality, the
// control scheme, the look sensitivity, restart and a confirmed return to the main menu.
#pragma once

#include <vector>

#include "host/behaviour/behaviour.h"
#include "menus/pause/pause_menu_fields.h"

namespace gloam {

class LookPad;
class TumReklamlarınKombini;
class UiButton;
class UiSlider;
class UiText;

class InGameSettings : public Behaviour, public PauseMenuFields {
  GLOAM_PART(InGameSettings)
 public:
  Entity* ControlsMenu = nullptr;  // the controls sub-menu
  int ControlIndex = 0;
  Entity* VirtualJoystick = nullptr;
  Entity* TouchButtons = nullptr;
  Entity* CameraBlur = nullptr;  // carries the blur effect
  std::vector<Entity*> KaliteArkaPlanlar;
  UiSlider* ControlSensivitySlider = nullptr;  // or found by name on the first opening
  LookPad* TouchPadControl = nullptr;          // found on "TouchPad" when the behaviour loads
  UiText* SensivityValueText = nullptr;

  void describe(FieldVisitor& v) override;
  void onLoad() override;
  void onStart() override;
  void onFrame() override;

  // Bound operations.
  void OnMenuStatusChange();
  void MenuOn();
  void MenuOff();
  void GraphicSettings(int index);
  void BackToMainMenuConfirmOpen();
  void QuitConfirmed();
  void QuitDenied();
  void RestartCurrentLevel();
  void OpenControlsMenu();
  void CloseControlsMenu();
  void ControlChange(int index);
  void SetSensivity(float value);

 private:
  void toggleBlur();
  void applySensivity(float value);
};

}  // namespace gloam
