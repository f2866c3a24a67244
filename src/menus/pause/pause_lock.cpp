/*
 * Decides from live state alone whether a pause menu may open, and swaps the pause panel with its
 * sub-panels. Hiding and showing share one test, so they act on the same pairs of panels.
 */
#include "menus/pause/pause_lock.h"

#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"

namespace gloam {

bool pauseLocked(Host& host) {
  if (host.time.timeScale == 0.0f) return true;
  const Entity* button = host.scene().find("SettingsButton", true);
  // Without a settings button only the time scale can lock the menu.
  if (!button) return false;
  if (!button->activeInHierarchy()) return true;
  if (auto* image = button->get<UiImage>(); image && !image->enabled) return true;
  if (auto* toggle = button->get<UiToggle>(); toggle && (!toggle->interactable || !toggle->enabled)) return true;
  if (auto* b = button->get<UiButton>(); b && (!b->interactable || !b->enabled)) return true;
  return false;
}

namespace {
// False for a null panel. Hiding a parent would hide a nested sub-panel with it.
bool separate(const Entity* pausePanel, const Entity* subPanel) {
  return pausePanel && subPanel && !subPanel->isDescendantOf(*pausePanel);
}
}  // namespace

void hidePauseUnder(Entity* pausePanel, const Entity* subPanel) {
  if (separate(pausePanel, subPanel)) pausePanel->setActive(false);
}

void showPauseAfter(Entity* pausePanel, const Entity* subPanel, bool paused) {
  if (paused && separate(pausePanel, subPanel)) pausePanel->setActive(true);
}

}  // namespace gloam
