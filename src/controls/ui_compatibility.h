// UICompatibility: passes a flag to the touch controls, deciding whether touches that land on
// UI elements also count for the on-screen controls.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class UICompatibility : public Behaviour {
  GLOAM_PART(UICompatibility)
 public:
  // Bound to a toggle, whose value arrives as 0 or 1; sets every set of controls in the scene.
  void SetCompatibility(int value);
};

}  // namespace gloam
