#include "menus/pause/pause_lock.h"

#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"

namespace gloam {

bool pauseLocked(Host& host) {
  if (host.time.timeScale == 0.0f) return true;
  const Entity* button = host.scene().find("SettingsButton", true);
  if (!button) return false;
  if (!button->activeInHierarchy()) return true;
  if (auto* image = button->get<UiImage>(); image && !image->enabled) return true;
  if (auto* toggle = button->get<UiToggle>(); toggle && (!toggle->interactable || !toggle->enabled)) return true;
  if (auto* b = button->get<UiButton>(); b && (!b->interactable || !b->enabled)) return true;
  return false;
}

}  // namespace gloam
