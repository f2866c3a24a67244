// Registration list of the interaction subsystem: every behaviour type and its UI operations.
#include "game.h"
#include "host/behaviour/registry.h"
#include "interaction/interact_scripts.h"

namespace gloam {

void registerInteraction(Registry& r) {
  r.add<InteractScripts>("interaction");
  r.operation<InteractScripts>("ChangeCursor", &InteractScripts::ChangeCursor);
}

}  // namespace gloam
