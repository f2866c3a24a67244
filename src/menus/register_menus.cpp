// Registration list of the menus subsystem: every behaviour type and its UI operations.
#include "game.h"
#include "host/behaviour/registry.h"

namespace gloam {

void registerMenus(Registry& r) {
  (void)r;
}

}  // namespace gloam
