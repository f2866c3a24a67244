// InGameMenu: pause and resume of time and sound, with no panel and no back key.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class InGameMenu : public Behaviour {
  GLOAM_PART(InGameMenu)
 public:
  float m_TimeScaleRef = 1;
  float m_VolumeRef = 1;
  bool m_Paused = false;

  void describe(FieldVisitor& v) override;
  void onLoad() override;

  void OnMenuStatusChange();
  void MenuOn();
  void MenuOff();
};

}  // namespace gloam
