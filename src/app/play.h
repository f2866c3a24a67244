// `gloam play`: the game in a desktop window, from scene 0 (or --scene) as a player starts
// it. PlayOptions and runPlay are declared with the other verbs in app/verbs.h.
#pragma once

#include <string>

#include "app/verbs.h"

namespace gloam {

// Frames to run before quitting: --frames, else $GLOAM_PLAY_FRAMES, else 0 (until closed).
int playFrameLimit(const PlayOptions& options);

}  // namespace gloam
