// Registration list of the core subsystem: every behaviour type and its UI operations.
#include "host/behaviour/registry.h"
#include "kit/registration.h"

namespace gloam {

void registerCore(Registry& r) { (void)r; }

}  // namespace gloam
