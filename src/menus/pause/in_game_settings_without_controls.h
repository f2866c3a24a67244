// InGameSettingsWithoutControls: the pause menu without the controls sub-menu. It keeps
// the time scale and volume from before the pause and restores them on resume; no blur,
// no sensitivity, no quality highlight, and no full-screen ad or usage event on leaving.
#pragma once

#include "host/behaviour/behaviour.h"
#include "menus/pause/pause_menu_fields.h"

namespace gloam {

class TumReklamlarınKombini;
class UiButton;

class InGameSettingsWithoutControls : public Behaviour, public PauseMenuFields {
  GLOAM_PART(InGameSettingsWithoutControls)
 public:
  float m_TimeScaleRef = 1;
  float m_VolumeRef = 1;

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
};

}  // namespace gloam
