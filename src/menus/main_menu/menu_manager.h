// MenuManager: keeps the main menu's open panel, maps the back key to a return panel by
// the open panel's name, quits, and carries out a confirmed new game.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class Menu;
class UiButton;

class MenuManager : public Behaviour {
  GLOAM_PART(MenuManager)
 public:
  Menu* CurrentMenu = nullptr;     // authored: the panel shown when the scene starts
  std::vector<Menu*> ReturnMenus;  // back key: [0] any other panel, [1] main, [2] chapter select
  std::vector<UiButton*> Buttons;  // not read

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;

  // Closes the open panel and opens `menu`.
  void showMenu(Menu* menu);
  // The bound form: the panel is named by its entity (UI bindings pass text, not parts).
  void showMenuNamed(const std::string& panelEntityName);
  void ExitGame();
  void NewGameConfirm();

 private:
  Menu* returnMenu(std::size_t slot);
};

}  // namespace gloam
