// Registration list of the threats subsystem: every behaviour type and its UI operations.
#include "game.h"
#include "host/behaviour/registry.h"

namespace gloam {

void registerThreats(Registry& r) {
  (void)r;
}

}  // namespace gloam
