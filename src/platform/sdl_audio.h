// The SDL2_mixer audio device: each voice plays on a mixer channel; sounds at a point are
// attenuated by their distance from the listener and panned by its side.
#pragma once

#include <memory>

#include "host/audio/audio.h"

namespace gloam {

// Null when no audio device can be opened (the caller falls back to the null device).
// `outputVolume` (0..1, the desktop setting) scales everything on top of the game's own volume.
std::unique_ptr<AudioDevice> makeSdlAudioDevice(float outputVolume = 1.0f);

// Gain of a sound at `distance` from the listener: 1 up to 1 unit, falling linearly to 0
// at 30 units.
float distanceGain(float distance);

}  // namespace gloam
