// Whether the pause menu may open now. Panels that stop time (the chapter start message, the
// notes, the fail panel, the chapter end panel, a loading panel) own the time scale while
// they are open; opening the pause menu over them and resuming would set time running again
// under a panel that can then no longer close. They all hold the time scale at 0 and lock or
// hide the settings button; a death hides the button too, so the menu stays shut from the death
// line on.
#pragma once

namespace gloam {

struct Host;
class Entity;

// True while the time scale is 0 outside the pause menu, or while the "SettingsButton" is
// hidden, has its image switched off, or is not interactable.
bool pauseLocked(Host& host);

// The pause panel makes way for one of its sub-panels (the controls, the quit confirmation)
// and comes back when it closes, so that one panel shows at a time. A sub-panel authored
// inside the pause panel keeps it.
void hidePauseUnder(Entity* pausePanel, const Entity* subPanel);
void showPauseAfter(Entity* pausePanel, const Entity* subPanel, bool paused);

}  // namespace gloam
