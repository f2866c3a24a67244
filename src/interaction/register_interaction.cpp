// Registration list of the interaction subsystem: every behaviour type and its UI operations.
#include "game.h"
#include "host/behaviour/registry.h"

namespace gloam {

void registerInteraction(Registry& r) {
  (void)r;
}

}  // namespace gloam
