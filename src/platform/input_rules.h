// The desktop's input rules that need no window: when the pointer is captured for mouse
// look, and how mouse motion becomes a look rate.
#pragma once

#include "host/math/math.h"

namespace gloam {

struct Host;

// The look sensitivity: the speed of the scene's look pad (the entity "TouchPad"), which the
// pause menu sets from its slider, kept to the slider's range 10..60; 35 without a pad.
inline constexpr float kMinLookSensitivity = 10, kMaxLookSensitivity = 60, kDefaultLookSensitivity = 35;
float lookSensitivity(Host& host);

// Degrees the view turns per pixel of mouse motion at a sensitivity: a full turn takes
// 2000 px at the slider's low end and 800 px at its high end, evenly in between.
float mouseDegreesPerPixel(float sensitivity);

// A controller's right stick turns at the character's look speed times this factor: 1 at the
// first-run sensitivity, from 0.5 to 1.5 over the slider.
float stickLookScale(float sensitivity);

// Whether the game is being played (the pointer is captured for mouse look): a scene other
// than the first with an active character body, and the time scale not 0.
bool capturesPointer(Host& host);

// The look axis that turns a character body by `degrees` (x right, y up) in one frame of
// `realStep` seconds at `lookSpeed` degrees per second.
Vec2 lookForDegrees(Vec2 degrees, float lookSpeed, float realStep);

}  // namespace gloam
