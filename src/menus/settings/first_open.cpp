// First run: the panel, the seeded keys, and the repairs of later starts.
#include "menus/settings/first_open.h"

#include "core/progress.h"
#include "host/host.h"
#include "host/ui/ui.h"
#include "kit/captions.h"
#include "menus/settings/graphics_quality.h"

namespace gloam {

void FirstOpen::describe(FieldVisitor& v) {
  v.field("MainCamera", MainCamera);
  v.field("LoadingScreen", LoadingScreen);
  v.field("MainCanvas", MainCanvas);
  v.field("FirstOpenPanel", FirstOpenPanel);
  v.field("FirstOpenCamera", FirstOpenCamera);
  v.field("KaliteArkaPlanlar", KaliteArkaPlanlar);
  v.field("FirstOpenCanvas", FirstOpenCanvas);
}

void FirstOpen::onLoad() {
  // Any stored value other than 1 counts as a first run.
  if (host().store->getInt(keys::FirstOpen) != 1)
    firstRun();
  else
    repairSettings();
}

// Shows the first-run panel in place of the menu and seeds the settings and progress keys. The
// level keys start at 0 and the heart count at 1.
void FirstOpen::firstRun() {
  host().log.info("Test");
  showMenu(false);
  SetLanguage();
  // Low quality is applied, stored and highlighted, so the panel opens with a choice already made
  // and the player may simply confirm.
  GraphicSettings(kLowQuality);
  // Written when the panel opens: a player who quits from it starts the next run in the menu.
  auto& store = *host().store;
  store.setInt(keys::FirstOpen, 1);
  store.setInt(keys::ControlIndex, 0);
  store.setFloat(keys::ControlSensivity, kDefaultSensivity);
  store.setInt(keys::TotalHeart, 1);
  store.setInt(keys::KabusCurrentLevel, 0);
  store.setInt(keys::KacisCurrentLevel, 0);
  setFirstOpenCanvas(true);
}

void FirstOpen::repairSettings() {
  setFirstOpenCanvas(false);
  auto& store = *host().store;
  const float sensivity = store.getFloat(keys::ControlSensivity);
  // Both limits are accepted values. Outside them the heart count is reset together with the
  // sensitivity; within them the hearts are left alone.
  if (sensivity < kMinSensivity || sensivity > kMaxSensivity) {
    store.setFloat(keys::ControlSensivity, kDefaultSensivity);
    store.setInt(keys::TotalHeart, 1);
  }
  const int nightmare = store.getInt(keys::KabusCurrentLevel);
  // 0 to 10 is kept. A stored 11 or -1 sets both level keys to 0, though only KabusCurrentLevel is
  // tested.
  if (nightmare < 0 || nightmare > 10) {
    store.setInt(keys::KabusCurrentLevel, 0);
    store.setInt(keys::KacisCurrentLevel, 0);
  }
}

// Shows the menu (camera and canvases) or the first-run panel with its own camera.
void FirstOpen::showMenu(bool menu) {
  if (MainCamera) MainCamera->setActive(menu);
  for (Entity* canvas : MainCanvas)
    if (canvas) canvas->setActive(menu);
  if (FirstOpenPanel) FirstOpenPanel->setActive(!menu);
  if (FirstOpenCamera) FirstOpenCamera->setActive(!menu);
}

void FirstOpen::setFirstOpenCanvas(bool on) {
  // Switches the component itself, where showMenu activates and deactivates whole entities.
  if (FirstOpenCanvas) FirstOpenCanvas->enabled = on;
}

void FirstOpen::SetLanguage() {
  // Pairs of entity name and text key; a new caption on the panel needs a row here to follow the
  // language.
  static constexpr const char* kCaptions[][2] = {
      {"LowQualityButtonText", "LowQualityButton_Header"},   {"MediumQualityButtonText", "MediumQualityButton_Header"},
      {"HighQualityButtonText", "HighQualityButton_Header"}, {"Language Text", "OptionsLanguageSelections_Header"},
      {"Graphic Text", "OptionsGraphicSelections_Header"},   {"OkText", "Ok_Note"}};
  for (auto& [entityName, key] : kCaptions) setCaptionByName(host(), entityName, key, "FirstOpen");
}

void FirstOpen::ChangeLanguage(const std::string& Lang) {
  // The switch comes first, because the captions are then looked up in the language now in force.
  host().texts.switchLanguage(Lang);
  SetLanguage();
}

void FirstOpen::GraphicSettings(int index) {
  applyAndStoreQuality(host(), index);
  moveQualityHighlight(KaliteArkaPlanlar, index);
}

// Does nothing, so the control scheme keeps the 0 that firstRun stored.
void FirstOpen::ControlChange(int) {}

// Does what showMenu(true) does and also brings up the loading screen. The main camera is switched
// on before the first-run camera goes off, so there is no moment without one when both are set. No
// key is written, as firstRun has already stored them.
void FirstOpen::CloseFirstOpen() {
  if (MainCamera) MainCamera->setActive(true);
  if (LoadingScreen) LoadingScreen->setActive(true);
  for (Entity* canvas : MainCanvas)
    if (canvas) canvas->setActive(true);
  if (FirstOpenPanel) FirstOpenPanel->setActive(false);
  if (FirstOpenCamera) FirstOpenCamera->setActive(false);
  setFirstOpenCanvas(false);
}

}  // namespace gloam
