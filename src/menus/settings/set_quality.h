// SetQuality: three buttons that set the host's quality level (0, 3, 5) without storing
// it or moving a highlight; the next main menu start applies the stored level again.
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class SetQuality : public Behaviour {
  GLOAM_PART(SetQuality)
 public:
  void SetLow();
  void SetMedium();
  void SetHigh();
};

}  // namespace gloam
