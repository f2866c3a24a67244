// Registration list of the menus subsystem: every behaviour type and its UI operations.
#include "game.h"
#include "host/behaviour/registry.h"
#include "menus/loading/register_loading.h"

namespace gloam {

void registerMenus(Registry& r) {
  registerLoading(r);
}

}  // namespace gloam
