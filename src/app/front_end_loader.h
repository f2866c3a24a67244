// Finds and loads the desktop front end module (once per process) for the verbs that draw.
#pragma once

#include <string>

#include "platform/front_end.h"

namespace gloam {

// The front end, or null with a one-line reason. Looked for at $GLOAM_FRONT_END when set,
// else beside the executable, else in ../lib/gloam/ from it, else on the library path.
const FrontEnd* loadFrontEnd(std::string* error);

}  // namespace gloam
