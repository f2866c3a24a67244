// What the pause menu variants share: the captions of the pause panel, the return-to-menu
// confirmation, and the ad facade calls (skipped with a warning when no facade is set).
#pragma once

#include <string_view>

namespace gloam {

struct Host;
class Entity;
class UiButton;
class TumReklamlarınKombini;

// "ResumeButtonText", the three quality captions, optionally "SensivityText", then
// "RestartButtonText" and "BackToMainMenuButtonText".
void refreshPausePanelCaptions(Host& host, bool withSensivity, std::string_view caller);

// Shows the confirmation with its captions and makes restart and return not interactable.
void openQuitConfirmation(Host& host, Entity* quitMenu, UiButton* restart, UiButton* toMainMenu,
                          std::string_view caller);
// Makes both buttons interactable again and hides the confirmation.
void closeQuitConfirmation(Entity* quitMenu, UiButton* restart, UiButton* toMainMenu);

// The facade, or null after a warning naming the caller and the call.
TumReklamlarınKombini* adsFor(Host& host, TumReklamlarınKombini* facade, std::string_view caller,
                              std::string_view call);

}  // namespace gloam
