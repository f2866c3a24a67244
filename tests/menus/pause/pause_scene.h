// A small chapter scene (build index 7) for the pause menus: the ad facade, the settings
// button, the pause panel with its captions, slider and buttons, the quit confirmation,
// the controls sub-menu, the movement controls, the look pad and a blurred camera. The
// build list holds an empty menu scene (0) and the chapter (7) so that loads switch.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/ad_facade.h"
#include "host/controls/touch_controls.h"
#include "host/render/render_parts.h"
#include "host/ui/ui.h"
#include "support/empty_content.h"
#include "support/test_host.h"

namespace gloam::testing {

// Builds the scene that the pause menu tests share and offers the queries they check it with. The
// constructor creates everything under an inactive root and leaves pauseEntity without a menu, so
// each fixture can add its own menu there and wire it to the public pointers. Calling start() then
// activates the root and runs one step. Later the query methods search what the host recorded
// about ads and analytics.
struct PauseScene {
  explicit PauseScene(TestHost& host) : t(host) {
    // The tests ask for a full-screen ad after a single step, and a call recorded as not ready
    // does not count as shown, so loading must not wait.
    t->ads.settings.loadDelay = 0;
    // Both entries load the same empty content. Only the index tells the tests which scene they
    // ended up in.
    t->scenes.setBuildList({{0, "0-Menu", "scenes/empty.json"}, {7, "7-Chapter", "scenes/empty.json"}});
    t->scenes.adopt(std::make_unique<Scene>(*t, "7-Chapter", 7));
    root = &t.entity("Chapter");
    // Holds back the menu's startup until start(), after the fixture has set its references.
    root->setActive(false);
    Entity& adsEntity = t.entity("Ads", root);
    ads = &adsEntity.add<TumReklamlarınKombini>();
    ads->ReklamModul = 1;
    canvas = &t.entity("Canvas", root);
    canvas->add<Canvas>();
    settingsButton = &uiEntity("SettingsButton", canvas);
    settingsButton->add<UiButton>();
    buildPanel();
    buildControls();
    camera = &t.entity("CameraBlur", root);
    blur = &camera->add<BlurEffect>();
    pauseEntity = &t.entity("PauseMenu", root);
  }

  Entity& uiEntity(const std::string& name, Entity* parent) {
    Entity& e = t.entity(name, parent);
    e.add<RectTransform>();
    return e;
  }
  UiText* text(const std::string& name, Entity* parent) { return &uiEntity(name, parent).add<UiText>(); }

  // The tests address captions by position: 0 is resume, 4 the sensitivity and 6 the return to the
  // main menu. Reordering the names would break those checks.
  void buildPanel() {
    panel = &uiEntity("InGameMenu", canvas);
    panel->setActive(false);
    for (const char* name : {"ResumeButtonText", "LowQualityButtonText", "MediumQualityButtonText",
                             "HighQualityButtonText", "SensivityText", "RestartButtonText", "BackToMainMenuButtonText"})
      captions.push_back(text(name, panel));
    slider = &uiEntity("SensivitySlider", panel).add<UiSlider>();
    slider->minValue = 10;
    slider->maxValue = 60;
    // Starts at the minimum, so a test can see a stored value such as 50 arrive.
    slider->value = 10;
    restart = &uiEntity("RestartBtn", panel).add<UiButton>();
    toMainMenu = &uiEntity("ToMainMenuBtn", panel).add<UiButton>();
    sensivityValue = text("SensivityValue", panel);
    // These start active. A test that expects the menu to leave them alone has to hide them first.
    for (int i = 0; i < 3; ++i) highlights.push_back(&uiEntity("Highlight" + std::to_string(i), panel));
    quitMenu = &uiEntity("QuitMenu", canvas);
    quitMenu->setActive(false);
    for (const char* name : {"QuitConfirm", "QuitYesButtonText", "QuitNoButtonText"})
      quitCaptions.push_back(text(name, quitMenu));
    controlsMenu = &uiEntity("ControlsMenu", canvas);
    controlsMenu->setActive(false);
    for (const char* name : {"SelectVirtualJoystickText", "SelectTouchButtonsText", "BackToMenuText"})
      controlCaptions.push_back(text(name, controlsMenu));
  }

  // The joystick and the move buttons are kept as entities, because the control schemes switch
  // them on and off. The look pad is kept as a part, because tests read its speeds.
  void buildControls() {
    Entity& controls = uiEntity("Controls", canvas);
    joystick = &uiEntity("MobileJoystick", &controls);
    joystick->add<VirtualJoystick>();
    touchButtons = &uiEntity("TouchButtons", &controls);
    touchButtons->add<MoveButton>();
    lookPad = &uiEntity("TouchPad", &controls).add<LookPad>();
  }

  // Binds a UI control's list to an operation of `target` (with the control's own value).
  static UiBinding bind(Part& target, const std::string& operation, const std::string& argKind = "none") {
    UiBinding b;
    // The target is described by its entity plus the type name of the part, and the operation by
    // its name, so a misspelt operation is not caught by the compiler.
    b.target = &target.entity();
    b.type = std::string(target.typeName());
    b.operation = operation;
    b.argKind = argKind;
    return b;
  }

  void start() {
    root->setActive(true);
    t.step();
  }

  // Compares only the start of each recorded call, so "banner.show" also matches an entry with
  // details after it.
  bool adCalled(std::string_view prefix) const {
    for (const auto& c : t.host->ads.calls())
      if (c.what.starts_with(prefix)) return true;
    return false;
  }
  // Either a video or an interstitial will do. An entry that contains "not ready" is passed over
  // and the search goes on.
  bool fullScreenAdShown() const {
    for (const auto& c : t.host->ads.calls())
      if ((c.what.starts_with("video.show") || c.what.starts_with("interstitial.show")) &&
          c.what.find("not ready") == std::string::npos)
        return true;
    return false;
  }
  bool reported(std::string_view event) const {
    const auto& events = t.host->analytics.events();
    // Needs the whole event name, unlike the prefix search for ads.
    return std::find(events.begin(), events.end(), event) != events.end();
  }

  // The host must outlive this struct. The pointers below own nothing, and once a scene switch has
  // run the tests read only the host's state.
  TestHost& t;
  Entity* root = nullptr;
  Entity* canvas = nullptr;
  Entity* settingsButton = nullptr;
  Entity* panel = nullptr;
  Entity* quitMenu = nullptr;
  Entity* controlsMenu = nullptr;
  Entity* joystick = nullptr;
  Entity* touchButtons = nullptr;
  Entity* camera = nullptr;
  Entity* pauseEntity = nullptr;
  TumReklamlarınKombini* ads = nullptr;
  UiSlider* slider = nullptr;
  UiButton* restart = nullptr;
  UiButton* toMainMenu = nullptr;
  UiText* sensivityValue = nullptr;
  LookPad* lookPad = nullptr;
  BlurEffect* blur = nullptr;
  std::vector<Entity*> highlights;
  std::vector<UiText*> captions, quitCaptions, controlCaptions;
};

}  // namespace gloam::testing
