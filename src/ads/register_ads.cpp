// Registration list of the ads subsystem: every behaviour type and its UI operations.
#include "game.h"
#include "host/behaviour/registry.h"

namespace gloam {

void registerAds(Registry& r) {
  (void)r;
}

}  // namespace gloam
