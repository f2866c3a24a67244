/*
 * Opens and closes the quit confirmation for both pause menus, joining the confirmation helpers to
 * the panel swap.
 */
#include "menus/pause/pause_menu_fields.h"

#include "ads/ad_facade.h"
#include "host/scene/entity.h"
#include "host/ui/ui.h"
#include "kit/pause_common.h"
#include "menus/pause/pause_lock.h"

namespace gloam {

void PauseMenuFields::openQuitPanel(Host& host, std::string_view who) {
  openQuitConfirmation(host, QuitMenu, RestartBtn, ToMainMenuBtn, who);
  hidePauseUnder(InGameMenu, QuitMenu);
}

void PauseMenuFields::closeQuitPanel() {
  closeQuitConfirmation(QuitMenu, RestartBtn, ToMainMenuBtn);
  // Reads m_Paused, so a running game gets no panel.
  showPauseAfter(InGameMenu, QuitMenu, m_Paused);
}

}  // namespace gloam
