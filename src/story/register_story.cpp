// Registration list of the story subsystem: every behaviour type and its UI operations.
#include "game.h"
#include "host/behaviour/registry.h"

namespace gloam {

void registerStory(Registry& r) {
  (void)r;
}

}  // namespace gloam
