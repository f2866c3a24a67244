// FirstOpen: on the very first start of the main menu it hides the menu behind a first-run
// panel (language and quality) and seeds the progress store; on later starts it repairs
// stored settings that lie outside their ranges.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class Canvas;

// The first-run value of the look sensitivity and its valid range.
inline constexpr float kDefaultSensivity = 35.0f;
inline constexpr float kMinSensivity = 10.0f;
inline constexpr float kMaxSensivity = 60.0f;

class FirstOpen : public Behaviour {
  GLOAM_PART(FirstOpen)
 public:
  Entity* MainCamera = nullptr;
  Entity* LoadingScreen = nullptr;
  std::vector<Entity*> MainCanvas;  // the menu's canvases
  Entity* FirstOpenPanel = nullptr;
  Entity* FirstOpenCamera = nullptr;
  std::vector<Entity*> KaliteArkaPlanlar;  // the panel's quality highlights
  Canvas* FirstOpenCanvas = nullptr;

  void describe(FieldVisitor& v) override;
  void onLoad() override;

  // Bound operations.
  void ChangeLanguage(const std::string& Lang);
  void GraphicSettings(int index);
  void ControlChange(int index);  // does nothing
  void CloseFirstOpen();

  // The panel's six captions.
  void SetLanguage();

 private:
  void firstRun();
  void repairSettings();
  void showMenu(bool menu);
  void setFirstOpenCanvas(bool on);
};

}  // namespace gloam
