// Panel switching, the back key, quitting and the confirmed new game.
#include "menus/main_menu/menu_manager.h"

#include "core/progress.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "menus/main_menu/menu.h"
#include "menus/main_menu/menu_loading.h"

namespace gloam {

// Panel switches here go through showMenu, which keeps CurrentMenu in step with the panel that is
// open. The back key picks a slot in ReturnMenus from the open panel's entity name, and an unset
// slot leaves the panel as it is. A confirmed new game resets the stored progress and then hands
// the first chapter's scene index to the loading panel.
void MenuManager::describe(FieldVisitor& v) {
  v.field("CurrentMenu", CurrentMenu);
  v.field("ReturnMenus", ReturnMenus);
  v.field("Buttons", Buttons);
}

void MenuManager::onStart() {
  // Leaving a chapter from its pause menu leaves both at 0.
  host().time.timeScale = 1;
  host().audio.setMasterVolume(1);
  showMenu(CurrentMenu);
}

void MenuManager::showMenu(Menu* menu) {
  // Closing comes first, so passing the panel that is already open, as onStart does, still ends
  // with it open. A null menu closes the current panel and shows none.
  if (CurrentMenu) CurrentMenu->IsOpen(false);
  CurrentMenu = menu;
  if (CurrentMenu) CurrentMenu->IsOpen(true);
}

void MenuManager::showMenuNamed(const std::string& panelEntityName) {
  Entity* e = scene().find(panelEntityName, true);
  Menu* menu = e ? e->get<Menu>() : nullptr;
  if (!menu) {
    host().log.warn("MenuManager: no Menu on an entity \"" + panelEntityName + "\"; panel not switched");
    return;
  }
  showMenu(menu);
}

Menu* MenuManager::returnMenu(std::size_t slot) {
  if (slot < ReturnMenus.size() && ReturnMenus[slot]) return ReturnMenus[slot];
  host().log.warn("MenuManager: ReturnMenus[" + std::to_string(slot) + "] is not set; back key ignored");
  return nullptr;
}

void MenuManager::onFrame() {
  if (!host().input.keyWentDown(Key::Back)) return;
  const std::string open = CurrentMenu ? CurrentMenu->entity().name : std::string();
  // With no open panel the name is empty, which matches nothing below and keeps slot 0.
  std::size_t slot = 0;
  if (open == "MainMenu")
    slot = 1;
  else if (open == "HikayeBolumleriSecme" || open == "KabusBolumleriSecme" || open == "KacisBolumleriSecme")
    slot = 2;
  if (Menu* target = returnMenu(slot)) showMenu(target);
}

void MenuManager::ExitGame() { host().device.quit(); }

void MenuManager::NewGameConfirm() {
  auto& store = *host().store;
  // These resets stand even when the loading panel is missing, since the hand-over then only logs
  // a warning.
  store.setInt(keys::CurrentLevel, 0);
  store.setInt(keys::KabusCurrentLevel, 0);
  store.setInt(keys::KacisCurrentLevel, 0);
  store.setInt(keys::IsThereSave, 0);
  startFromMenuLoadingPanel(host(), progress::FirstChapterSceneIndex, "MenuManager.NewGameConfirm");
}

}  // namespace gloam
