// Registration list of the controls subsystem: every behaviour type and its UI operations.
#include "controls/delayed_controls.h"
#include "controls/footsteps.h"
#include "controls/intro_rides.h"
#include "controls/ui_compatibility.h"
#include "host/behaviour/registry.h"
#include "kit/registration.h"

namespace gloam {

void registerControls(Registry& r) {
  r.add<JoystickActive>("controls");
  r.add<JoystickCreate>("controls");
  r.add<CameraFreeLook>("controls");
  r.add<CameraFreeLook2>("controls");
  r.add<UICompatibility>("controls");
  r.operation<UICompatibility>("SetCompatibility", &UICompatibility::SetCompatibility);
  r.add<FootStepSound>("controls");
  r.operation<FootStepSound>("FootStepSound_", &FootStepSound::FootStepSound_);
}

}  // namespace gloam
