// Registration list of the controls subsystem: every behaviour type and its UI operations.
#include "game.h"
#include "host/behaviour/registry.h"

namespace gloam {

void registerControls(Registry& r) {
  (void)r;
}

}  // namespace gloam
