// The full pause menu.
#include "menus/pause/in_game_settings.h"

#include "ads/ad_facade.h"
#include "core/progress.h"
#include "host/controls/touch_controls.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "kit/captions.h"
#include "kit/pause_common.h"
#include "menus/pause/pause_lock.h"
#include "menus/settings/graphics_quality.h"

namespace gloam {

namespace {
constexpr std::string_view kWho = "InGameSettings";
}

// The fields inherited from PauseMenuFields are listed here as well, since that struct has no
// describe of its own.
void InGameSettings::describe(FieldVisitor& v) {
  v.field("m_Paused", m_Paused);
  v.field("InGameMenu", InGameMenu);
  v.field("QuitMenu", QuitMenu);
  v.field("ControlsMenu", ControlsMenu);
  v.field("RestartBtn", RestartBtn);
  v.field("ToMainMenuBtn", ToMainMenuBtn);
  v.field("ControlIndex", ControlIndex);
  v.field("VirtualJoystick", VirtualJoystick);
  v.field("TouchButtons", TouchButtons);
  v.field("CameraBlur", CameraBlur);
  v.field("CallAds", CallAds);
  v.field("KaliteArkaPlanlar", KaliteArkaPlanlar);
  v.field("ControlSensivitySlider", ControlSensivitySlider);
  v.field("TouchPadControl", TouchPadControl);
  v.field("SensivityValueText", SensivityValueText);
}

// Time and volume go back to 1 here because RestartCurrentLevel loads the scene while the pause
// still holds both at 0. Without this reset a restarted chapter would begin frozen and silent.
void InGameSettings::onLoad() {
  host().analytics.report("LoadedLevel" + std::to_string(host().scenes.currentIndex()));
  host().time.timeScale = 1;
  host().audio.setMasterVolume(1);
  Entity* pad = scene().find("TouchPad");
  // Without a look pad the pointer stays null and applySensivity skips the pad, but still stores
  // and shows the value.
  TouchPadControl = pad ? pad->get<LookPad>() : nullptr;
  if (!TouchPadControl) host().log.warn("InGameSettings: no look pad on an entity \"TouchPad\"");
  host().time.targetFrameRate = 300;
}

// Puts the stored settings into effect by running the same methods the menu uses, so each value is
// also written back to its key. It relies on onLoad having looked up TouchPadControl, or the
// sensitivity would not reach the pad.
void InGameSettings::onStart() {
  auto& store = *host().store;
  ControlIndex = store.getInt(keys::ControlIndex);
  ControlChange(ControlIndex);
  GraphicSettings(store.getInt(keys::QualityLevelIndex));
  const float s = store.getFloat(keys::ControlSensivity);
  applySensivity(s);
}

void InGameSettings::onFrame() {
  // Acts on the release of the key, so holding it down does not flip the menu every frame.
  if (host().input.keyWentUp(Key::Back)) OnMenuStatusChange();
}

// One value drives both axes of the pad. It is stored at once, and MenuOn later reads the slider
// position from that key.
void InGameSettings::applySensivity(float value) {
  if (TouchPadControl) {
    TouchPadControl->speedX = value;
    TouchPadControl->speedY = value;
  }
  host().store->setFloat(keys::ControlSensivity, value);
  if (SensivityValueText) SensivityValueText->text = formatNumber(value);
}

void InGameSettings::SetSensivity(float value) { applySensivity(value); }

void InGameSettings::ControlChange(int index) {
  // 0 and unknown schemes keep the scene's authored controls.
  if (index >= 1 && index <= 3) {
    // Scheme 1 shows the joystick and hides the touch buttons, 2 does the reverse, and 3 hides
    // both.
    if (VirtualJoystick) VirtualJoystick->setActive(index == 1);
    if (TouchButtons) TouchButtons->setActive(index == 2);
  }
  // The index is stored even when it is outside 1 to 3, so a stored 0 passes through onStart
  // unchanged and the authored controls stay.
  host().store->setInt(keys::ControlIndex, index);
}

void InGameSettings::GraphicSettings(int index) {
  applyAndStoreQuality(host(), index);
  moveQualityHighlight(KaliteArkaPlanlar, index);
}

// Flips the effect instead of setting it, so MenuOn and MenuOff have to alternate: two MenuOn
// calls in a row would leave the blur as it was before the first.
void InGameSettings::toggleBlur() {
  auto* blur = CameraBlur ? CameraBlur->get<BlurEffect>() : nullptr;
  if (!blur) {
    host().log.warn("InGameSettings: no blur effect on CameraBlur");
    return;
  }
  blur->enabled = !blur->enabled;
}

// Shows the menu but leaves time and volume alone; OnMenuStatusChange sets those to 0 right after
// this call.
void InGameSettings::MenuOn() {
  if (auto* ads = adsFor(host(), CallAds, kWho, "ShowBanner")) ads->ShowBanner();
  m_Paused = true;
  if (InGameMenu) InGameMenu->setActive(true);
  toggleBlur();
  // A slider found by name is kept for later openings. While none is found, the search and the
  // warning repeat at each opening.
  if (!ControlSensivitySlider) {
    Entity* e = scene().find("SensivitySlider");
    ControlSensivitySlider = e ? e->get<UiSlider>() : nullptr;
  }
  if (ControlSensivitySlider)
    ControlSensivitySlider->setValue(host().store->getFloat(keys::ControlSensivity));
  else
    host().log.warn("InGameSettings: no slider on an entity \"SensivitySlider\"");
  refreshPausePanelCaptions(host(), true, kWho);
  // The way to the controls sub-menu is captioned too, where the panel has the caption.
  if (scene().find("ControlsButtonText", true)) setCaptionByName(host(), "ControlsButtonText", "Controls_Header", kWho);
}

void InGameSettings::MenuOff() {
  m_Paused = false;
  if (InGameMenu) InGameMenu->setActive(false);
  // Resuming from a sub-panel (the back key) closes it too; none stays over the running game.
  if (ControlsMenu) ControlsMenu->setActive(false);
  // closeQuitConfirmation is called directly, not through closeQuitPanel, because the pause panel
  // must stay hidden on resume.
  if (QuitMenu && QuitMenu->activeSelf()) closeQuitConfirmation(QuitMenu, RestartBtn, ToMainMenuBtn);
  toggleBlur();
  if (auto* ads = adsFor(host(), CallAds, kWho, "HideBanner")) ads->HideBanner();
}

// Resuming always gives 1: the time scale before the pause is not remembered. That is why
// the menu does not open while a panel holds time stopped.
void InGameSettings::OnMenuStatusChange() {
  // The lock is tested only on opening. The pause itself holds the time scale at 0, which
  // pauseLocked reports as locked, so testing it on closing too would keep the menu from ever
  // closing.
  if (!m_Paused && pauseLocked(host())) return;
  if (m_Paused) {
    MenuOff();
    host().time.timeScale = 1;
    host().audio.setMasterVolume(1);
  } else {
    MenuOn();
    host().time.timeScale = 0;
    host().audio.setMasterVolume(0);
  }
}

void InGameSettings::BackToMainMenuConfirmOpen() { openQuitPanel(host(), kWho); }

void InGameSettings::QuitDenied() { closeQuitPanel(); }

void InGameSettings::QuitConfirmed() {
  // The event carries the index of the scene being left, so it is built before the load: leaving
  // scene 3 reports "MainMenuFrom3".
  host().analytics.report("MainMenuFrom" + std::to_string(host().scenes.currentIndex()));
  if (auto* ads = adsFor(host(), CallAds, kWho, "the full-screen ad")) {
    ads->HideBanner();
    ads->ShowInterstitial();
  }
  host().scenes.load(progress::MenuSceneIndex);
}

void InGameSettings::RestartCurrentLevel() {
  // With no ad facade both ad calls are skipped and the scene still reloads.
  if (auto* ads = adsFor(host(), CallAds, kWho, "the full-screen ad")) {
    ads->HideBanner();
    ads->ShowInterstitial();
  }
  host().scenes.load(host().scenes.currentIndex());
}

// The pause panel is hidden only if ControlsMenu is set and lies outside it; see hidePauseUnder.
// Both scheme captions use the same text key.
void InGameSettings::OpenControlsMenu() {
  if (ControlsMenu) ControlsMenu->setActive(true);
  hidePauseUnder(InGameMenu, ControlsMenu);
  setCaptionByName(host(), "SelectVirtualJoystickText", "Select_Note", kWho);
  setCaptionByName(host(), "SelectTouchButtonsText", "Select_Note", kWho);
  setCaptionByName(host(), "BackToMenuText", "RetunButton_Header", kWho);
}

void InGameSettings::CloseControlsMenu() {
  if (ControlsMenu) ControlsMenu->setActive(false);
  // Passing m_Paused keeps the pause panel from appearing if this is called while the game runs.
  showPauseAfter(InGameMenu, ControlsMenu, m_Paused);
}

}  // namespace gloam
