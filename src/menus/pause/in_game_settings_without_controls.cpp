// The pause menu without controls.
#include "menus/pause/in_game_settings_without_controls.h"

#include "ads/ad_facade.h"
#include "core/progress.h"
#include "host/host.h"
#include "host/ui/ui.h"
#include "kit/pause_common.h"
#include "menus/pause/pause_lock.h"
#include "menus/settings/graphics_quality.h"

namespace gloam {

namespace {
constexpr std::string_view kWho = "InGameSettingsWithoutControls";
}

void InGameSettingsWithoutControls::describe(FieldVisitor& v) {
  v.field("m_TimeScaleRef", m_TimeScaleRef);
  v.field("m_VolumeRef", m_VolumeRef);
  v.field("m_Paused", m_Paused);
  v.field("InGameMenu", InGameMenu);
  v.field("QuitMenu", QuitMenu);
  v.field("RestartBtn", RestartBtn);
  v.field("ToMainMenuBtn", ToMainMenuBtn);
  v.field("CallAds", CallAds);
}

// RestartCurrentLevel reloads without calling MenuOff, so the saved time scale and volume are not
// restored on that path; this reset starts the new scene at 1.
void InGameSettingsWithoutControls::onLoad() {
  host().time.timeScale = 1;
  host().audio.setMasterVolume(1);
}

// Applies the stored quality at scene start, which also writes the same index back.
void InGameSettingsWithoutControls::onStart() { GraphicSettings(host().store->getInt(keys::QualityLevelIndex)); }

void InGameSettingsWithoutControls::onFrame() {
  if (host().input.keyWentUp(Key::Back)) OnMenuStatusChange();
}

void InGameSettingsWithoutControls::GraphicSettings(int index) { applyAndStoreQuality(host(), index); }

// Unlike InGameSettings, this method stops time and sound itself. Each value is saved before it is
// zeroed. It must run only while not paused: with a time scale of 0.5, a first call saves 0.5, but
// a second would save the 0 set by the first, and MenuOff would then leave time stopped.
void InGameSettingsWithoutControls::MenuOn() {
  if (auto* ads = adsFor(host(), CallAds, kWho, "ShowBanner")) ads->ShowBanner();
  m_TimeScaleRef = host().time.timeScale;
  host().time.timeScale = 0;
  m_VolumeRef = host().audio.masterVolume();
  host().audio.setMasterVolume(0);
  m_Paused = true;
  if (InGameMenu) InGameMenu->setActive(true);
  refreshPausePanelCaptions(host(), false, kWho);
}

// Gives back what MenuOn saved, so a game paused at volume 0.5 resumes at 0.5. Before the first
// MenuOn both saved values are 1, unless the described fields set others.
void InGameSettingsWithoutControls::MenuOff() {
  host().time.timeScale = m_TimeScaleRef;
  host().audio.setMasterVolume(m_VolumeRef);
  m_Paused = false;
  if (InGameMenu) InGameMenu->setActive(false);
  // The back key can resume while the confirmation is open, so it is closed here too.
  if (QuitMenu && QuitMenu->activeSelf()) closeQuitConfirmation(QuitMenu, RestartBtn, ToMainMenuBtn);
  if (auto* ads = adsFor(host(), CallAds, kWho, "HideBanner")) ads->HideBanner();
}

void InGameSettingsWithoutControls::OnMenuStatusChange() {
  // Tested only on opening: during the pause the time scale is 0, and the lock would otherwise
  // block the way out.
  if (!m_Paused && pauseLocked(host())) return;
  if (m_Paused)
    MenuOff();
  else
    MenuOn();
}

void InGameSettingsWithoutControls::BackToMainMenuConfirmOpen() { openQuitPanel(host(), kWho); }

void InGameSettingsWithoutControls::QuitDenied() { closeQuitPanel(); }

// The scene loads whether or not an ad facade is found. Time scale and volume are left as the
// pause set them.
void InGameSettingsWithoutControls::QuitConfirmed() {
  if (auto* ads = adsFor(host(), CallAds, kWho, "HideBanner")) ads->HideBanner();
  host().scenes.load(progress::MenuSceneIndex);
}

void InGameSettingsWithoutControls::RestartCurrentLevel() {
  if (auto* ads = adsFor(host(), CallAds, kWho, "HideBanner")) ads->HideBanner();
  host().scenes.load(host().scenes.currentIndex());
}

}  // namespace gloam
