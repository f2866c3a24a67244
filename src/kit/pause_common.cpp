// Pause menu captions, the quit confirmation and ad facade access.
#include "kit/pause_common.h"

#include <string>

#include "host/host.h"
#include "host/scene/entity.h"
#include "host/ui/ui.h"
#include "kit/captions.h"

namespace gloam {

// Sets pause captions by entity name and text key, toggles the return-to-menu confirmation and
// guards access to the ad facade. Opening the confirmation disables the restart and return buttons
// and closing it enables them, so the two calls belong in pairs. The caller's name is handed along
// to prefix the warnings built here.
void refreshPausePanelCaptions(Host& host, bool withSensivity, std::string_view caller) {
  setCaptionByName(host, "ResumeButtonText", "Resume_Header", caller);
  setCaptionByName(host, "LowQualityButtonText", "LowQualityButton_Header", caller);
  setCaptionByName(host, "MediumQualityButtonText", "MediumQualityButton_Header", caller);
  setCaptionByName(host, "HighQualityButtonText", "HighQualityButton_Header", caller);
  if (withSensivity) setCaptionByName(host, "SensivityText", "Sensivity_Header", caller);
  setCaptionByName(host, "RestartButtonText", "Restart_Header", caller);
  setCaptionByName(host, "BackToMainMenuButtonText", "BackToMainMenu_Header", caller);
}

void openQuitConfirmation(Host& host, Entity* quitMenu, UiButton* restart, UiButton* toMainMenu,
                          std::string_view caller) {
  // A missing menu does not stop the rest: captions are set and both buttons go dead, so
  // closeQuitConfirmation is still needed to free them.
  if (quitMenu)
    quitMenu->setActive(true);
  else
    host.log.warn(std::string(caller) + ": QuitMenu is not set");
  setCaptionByName(host, "QuitConfirm", "ExitCheck_Header", caller);
  setCaptionByName(host, "QuitYesButtonText", "Yes", caller);
  setCaptionByName(host, "QuitNoButtonText", "No", caller);
  if (restart) restart->interactable = false;
  if (toMainMenu) toMainMenu->interactable = false;
}

void closeQuitConfirmation(Entity* quitMenu, UiButton* restart, UiButton* toMainMenu) {
  // The state before opening is not remembered: a button that was already disabled then comes back
  // enabled.
  if (restart) restart->interactable = true;
  if (toMainMenu) toMainMenu->interactable = true;
  if (quitMenu) quitMenu->setActive(false);
}

TumReklamlarınKombini* adsFor(Host& host, TumReklamlarınKombini* facade, std::string_view caller,
                              std::string_view call) {
  // Null is still returned after the warning, so callers must test the result.
  if (!facade) host.log.warn(std::string(caller) + ": CallAds is not set; " + std::string(call) + " skipped");
  return facade;
}

}  // namespace gloam
