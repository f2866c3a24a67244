// The desktop's input rules that need no window: when the pointer is captured for mouse
// look, and how mouse motion becomes a look rate.
#pragma once

#include "host/math/math.h"

namespace gloam {

struct Host;

// Degrees the view turns per pixel of mouse motion.
inline constexpr float kMouseDegreesPerPixel = 0.12f;

// Whether the game is being played (the pointer is captured for mouse look): a scene other
// than the first with an active character body, and the time scale not 0.
bool capturesPointer(Host& host);

// The look axis that turns a character body by `degrees` (x right, y up) in one frame of
// `realStep` seconds at `lookSpeed` degrees per second.
Vec2 lookForDegrees(Vec2 degrees, float lookSpeed, float realStep);

}  // namespace gloam
