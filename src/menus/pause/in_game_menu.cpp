// Pause only: remember and zero the time scale and volume, restore them on resume.
#include "menus/pause/in_game_menu.h"

#include "host/host.h"

namespace gloam {

void InGameMenu::describe(FieldVisitor& v) {
  v.field("m_TimeScaleRef", m_TimeScaleRef);
  v.field("m_VolumeRef", m_VolumeRef);
  v.field("m_Paused", m_Paused);
}

void InGameMenu::onLoad() {
  host().time.timeScale = 1;
  host().audio.setMasterVolume(1);
}

void InGameMenu::MenuOn() {
  m_TimeScaleRef = host().time.timeScale;
  host().time.timeScale = 0;
  m_VolumeRef = host().audio.masterVolume();
  host().audio.setMasterVolume(0);
  m_Paused = true;
}

void InGameMenu::MenuOff() {
  host().time.timeScale = m_TimeScaleRef;
  host().audio.setMasterVolume(m_VolumeRef);
  m_Paused = false;
}

void InGameMenu::OnMenuStatusChange() {
  if (m_Paused)
    MenuOff();
  else
    MenuOn();
}

}  // namespace gloam
