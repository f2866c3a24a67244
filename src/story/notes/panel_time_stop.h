// The time-stop protocol of the message panels: a panel opens only while time runs at
// exactly 1 and closes only while it stands at exactly 0, so that it never opens over a
// paused game nor restarts time that another panel holds.
#pragma once

#include <string_view>

namespace gloam {

struct Host;
class Behaviour;
class Entity;
class UiToggle;
class TumReklamlarınKombini;

// What the three panels share; each keeps these as its own authored fields.
struct PanelState {
  bool& Acik;
  TumReklamlarınKombini* Reklamlar;
  UiToggle* SettingButton;
};

// Open steps 1 to 5 (guard, Acik, banner, time scale 0, settings not interactable).
// Returns false when refused; the caller then shows nothing.
bool beginPanelOpen(Behaviour& owner, PanelState panel);
// Close steps 1 to 4 (guard, Acik, time scale 1, settings interactable). Returns false when
// refused; on true the caller hides its panel and then calls endPanelClose.
bool beginPanelClose(Behaviour& owner, PanelState panel);
void endPanelClose(PanelState panel);

// The toggle of the entity named "SettingsButton", or null after a warning.
UiToggle* findSettingsToggle(Behaviour& owner);

// The canvas of the panel's own entity on or off; a missing canvas is a warning.
void setOwnCanvas(Behaviour& owner, bool enabled);

}  // namespace gloam
