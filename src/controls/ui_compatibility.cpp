// The touch controls' UI compatibility switch.
#include "controls/ui_compatibility.h"

#include "host/controls/touch_controls.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"

namespace gloam {

// Any value other than 0 switches the flag on. The scene is searched anew on each call, so
// controls added later keep their own setting until the next call.
void UICompatibility::SetCompatibility(int value) {
  bool any = false;
  for (Entity* e : scene().entities())
    for (TouchControls* controls : e->getAll<TouchControls>()) {
      controls->uiCompatible = value != 0;
      any = true;
    }
  if (!any) host().log.warn(ownerName(*this) + ": the scene has no touch controls");
}

}  // namespace gloam
