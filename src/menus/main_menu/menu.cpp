// Menu panels: open and close through the animator, clickable only when open.
#include "menus/main_menu/menu.h"

#include <algorithm>
#include <string>

#include "host/animation/animator.h"
#include "host/host.h"
#include "host/ui/ui.h"

namespace gloam {

// Every frame, the animator's current state name decides whether the panel's canvas group accepts
// input. The IsOpen setter only sets the bool that drives the animation, so what was asked for and
// what can be clicked may differ while a transition plays.
bool isOpenMenuState(std::string_view state) {
  return std::find(kOpenMenuStates.begin(), kOpenMenuStates.end(), state) != kOpenMenuStates.end();
}

bool Menu::IsOpen() const { return _animator && _animator->getBool("IsOpen"); }

void Menu::IsOpen(bool open) {
  if (!_animator) {
    host().log.warn("Menu \"" + entity().name + "\" has no animator; it cannot open or close");
    return;
  }
  _animator->setBool("IsOpen", open);
}

void Menu::describe(FieldVisitor& v) {
  v.field("_animator", _animator);
  v.field("_CanvasGroup", _CanvasGroup);
}

void Menu::onLoad() {
  _animator = entity().get<Animator>();
  _CanvasGroup = entity().get<CanvasGroup>();
  // The panel fills its parent exactly.
  if (auto* rect = entity().get<RectTransform>()) {
    rect->offsetMin = {0, 0};
    rect->offsetMax = {0, 0};
  }
}

void Menu::onFrame() {
  if (!_CanvasGroup) return;
  // The state name is tested, not the bool, because IsOpen is already true while the opening still
  // plays. Without an animator the panel stays unclickable.
  const bool open = _animator && isOpenMenuState(_animator->currentStateName());
  _CanvasGroup->interactable = open;
  _CanvasGroup->blocksRaycasts = open;
}

}  // namespace gloam
