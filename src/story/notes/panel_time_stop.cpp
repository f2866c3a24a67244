// The shared open and close steps of the message panels.
#include "story/notes/panel_time_stop.h"

#include "ads/ad_facade.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "kit/own_parts.h"

namespace gloam {

namespace {
// Runs the guards and state changes that a message panel goes through when it opens and closes,
// with the time scale as the shared lock: opening turns 1 into 0, closing turns 0 back into 1.
// Acik is written through the reference in PanelState, so the caller's own field changes. The
// caller shows or hides its canvas between these steps and calls endPanelClose last, which takes
// the banner down.
void setSettingsInteractable(Behaviour& owner, UiToggle* toggle, bool on) {
  if (toggle)
    toggle->interactable = on;
  else
    owner.host().log.warn(ownerName(owner) + ": no settings toggle to make " +
                          (on ? "interactable" : "not interactable"));
}
}  // namespace

bool beginPanelOpen(Behaviour& owner, PanelState panel) {
  Host& h = owner.host();
  // The comparison is exact, so the 1.1 that OrmanBaslangic sets refuses an opening just as 0
  // does. Nothing has been changed when the refusal returns.
  if (panel.Acik || h.time.timeScale != 1.0f) return false;
  panel.Acik = true;
  if (panel.Reklamlar) panel.Reklamlar->ShowBanner();
  h.time.timeScale = 0;
  setSettingsInteractable(owner, panel.SettingButton, false);
  return true;
}

bool beginPanelClose(Behaviour& owner, PanelState panel) {
  Host& h = owner.host();
  // A scale other than 0 means that something else has set time since the opening; the panel then
  // stays open and leaves that value alone.
  if (!panel.Acik || h.time.timeScale != 0.0f) return false;
  panel.Acik = false;
  h.time.timeScale = 1;
  setSettingsInteractable(owner, panel.SettingButton, true);
  return true;
}

void endPanelClose(PanelState panel) {
  if (panel.Reklamlar) panel.Reklamlar->HideBanner();
}

UiToggle* findSettingsToggle(Behaviour& owner) {
  Entity* e = owner.scene().find("SettingsButton");
  UiToggle* toggle = e ? e->get<UiToggle>() : nullptr;
  if (!toggle) owner.host().log.warn(ownerName(owner) + ": no 'SettingsButton' entity with a toggle in the scene");
  return toggle;
}

void setOwnCanvas(Behaviour& owner, bool enabled) {
  if (auto* canvas = owner.entity().get<Canvas>())
    canvas->enabled = enabled;
  else
    owner.host().log.warn(ownerName(owner) + " has no canvas of its own to " + (enabled ? "show" : "hide"));
}

}  // namespace gloam
