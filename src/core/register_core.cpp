// Registration list of the core subsystem: every behaviour type and its UI operations.
#include "game.h"
#include "host/behaviour/registry.h"

namespace gloam {

void registerCore(Registry& r) { (void)r; }

}  // namespace gloam
