// A small main menu scene built in code: panels with open and close animations under
// "MainCanvas", the menu's controller with 30 chapter buttons and their locks, the
// quality highlights, the heart counter, the thanks panel and the loading panel
// "SplashScreen 1". Everything sits under an inactive root until start() loads it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/animation/animator.h"
#include "host/ui/ui.h"
#include "menus/loading/loading_script.h"
#include "menus/main_menu/menu.h"
#include "menus/main_menu/menu_manager.h"
#include "menus/main_menu/setting_prefs.h"
#include "support/test_host.h"

namespace gloam::testing {

inline constexpr float kOpeningSeconds = 0.5f;

// A panel whose animator goes Closed → Opening (0.5 s clip) → `openState` while "IsOpen"
// holds, and back to Closed when it is cleared. Its child "<name>Button" is a UI button.
inline Menu& addPanel(TestHost& t, Entity& parent, const std::string& name, const std::string& openState) {
  Entity& e = t.entity(name, &parent);
  e.add<RectTransform>();
  e.add<CanvasGroup>();
  auto& a = e.add<Animator>();
  a.unscaledTime = true;
  AnimationClip clip;
  clip.name = "open";
  clip.length = kOpeningSeconds;
  a.clips = {clip};
  a.states = {{"Closed", ""}, {"Opening", "open"}, {openState, ""}};
  a.transitions = {{"Closed", "Opening", "IsOpen", true, false},
                   {"Opening", openState, "IsOpen", true, true},
                   {"*", "Closed", "IsOpen", false, false}};
  Entity& button = t.entity(name + "Button", &e);
  button.add<RectTransform>();
  button.add<UiButton>();
  return e.add<Menu>();
}

struct MenuScene {
  explicit MenuScene(TestHost& host) : t(host) {
    root = &t.entity("MenuRoot");
    root->setActive(false);
    canvas = &t.entity("MainCanvas", root);
    canvas->add<Canvas>();
    const std::pair<const char*, const char*> panels[] = {{"MainMenu", "MainMenuOpen"},
                                                          {"ExitMenu", "ExitMenuOpen"},
                                                          {"GenelLevellar", "GenelLevellarOpen"},
                                                          {"HikayeBolumleriSecme", "BolumlerMenuOpen"},
                                                          {"KabusBolumleriSecme", "BolumlerMenuOpen"},
                                                          {"KacisBolumleriSecme", "BolumlerMenuOpen"},
                                                          {"OptionsMenu", "StoryAboutUsOpen"},
                                                          {"NewGameMenu", "ExitMenuOpen"}};
    for (auto [name, state] : panels) menus[name] = &addPanel(t, *canvas, name, state);
    manager = &canvas->add<MenuManager>();
    manager->CurrentMenu = menus["MainMenu"];
    manager->ReturnMenus = {menus["MainMenu"], menus["ExitMenu"], menus["GenelLevellar"]};
    buildController();
    Entity& splash = t.entity("SplashScreen 1", root);
    splash.add<Canvas>();
    loading = &splash.add<LoadingScript>();
  }

  void buildController() {
    Entity& e = t.entity("MenuController", canvas);
    prefs = &e.add<SettingPrefs>();
    for (int i = 0; i < 30; ++i) {
      Entity& b = t.entity("ChapterButton" + std::to_string(i), canvas);
      b.add<RectTransform>();
      auto& button = b.add<UiButton>();
      button.interactable = false;
      prefs->Butonlar.push_back(&button);
      prefs->Kilitler.push_back(&t.entity("Lock" + std::to_string(i), &b));
      prefs->LevelHeaders.push_back(&b.add<UiText>());
    }
    for (int i = 0; i < 3; ++i) prefs->KaliteArkaPlanlar.push_back(&t.entity("Highlight" + std::to_string(i), canvas));
    for (int i = 0; i < 33; ++i)
      prefs->GeneralHeaders.push_back(&t.entity("Header" + std::to_string(i), canvas).add<UiText>());
    prefs->TotalHeartText = &t.entity("Hearts", canvas).add<UiText>();
    prefs->ThanksPanel = &t.entity("ThanksPanel", canvas);
    prefs->ThanksPanel->setActive(false);
    prefs->ThankPanelOkayText = &t.entity("ThanksOk", prefs->ThanksPanel).add<UiText>();
    prefs->text1 = &t.entity("StoryReturn", canvas).add<UiText>();
    prefs->text2 = &t.entity("AboutReturn", canvas).add<UiText>();
  }

  // Loads the scene (the hooks of its behaviours run) and runs the first frame.
  void start() {
    root->setActive(true);
    t.step();
  }

  // Runs frames until the open panel's animator reaches its open state.
  void settle() { t.run(kOpeningSeconds + 0.1); }

  std::vector<int> unlockedButtons() const {
    std::vector<int> out;
    for (int i = 0; i < 30; ++i)
      if (prefs->Butonlar[i]->interactable) {
        EXPECT_FALSE(prefs->Kilitler[i]->activeSelf()) << "button " << i << " unlocked under its lock";
        out.push_back(i);
      } else {
        EXPECT_TRUE(prefs->Kilitler[i]->activeSelf()) << "button " << i << " locked without its lock";
      }
    return out;
  }

  std::vector<bool> highlights() const {
    std::vector<bool> out;
    for (Entity* e : prefs->KaliteArkaPlanlar) out.push_back(e->activeSelf());
    return out;
  }

  TestHost& t;
  Entity* root = nullptr;
  Entity* canvas = nullptr;
  std::map<std::string, Menu*> menus;
  MenuManager* manager = nullptr;
  SettingPrefs* prefs = nullptr;
  LoadingScript* loading = nullptr;
};

}  // namespace gloam::testing
