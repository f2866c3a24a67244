// Sampling a clip's key frames and writing the pose to an entity; checks of authored
// animation data shared by the animator, the clip animation and the controller file.
#pragma once

#include <string>
#include <vector>

#include "host/animation/animator.h"

namespace gloam {

class Entity;

namespace animation_detail {

// The clip time for `t` seconds of play: wrapped when looping, held at the end otherwise.
float clipTime(const AnimationClip& clip, float t);
// Writes the animated channels of the clip's own keys at play time `t` to the entity's local
// transform (tracks are ClipTargets' part).
void applyClipPose(const AnimationClip& clip, float t, Entity& e);
// The same for one track's keys, at a clip time already wrapped or held by clipTime.
void applyTrackPose(const AnimationClip::Track& track, float clipT, Entity& e);
// An error text for the first fault of the clip (negative length, keys out of order, a track
// without a target), or "".
std::string clipFault(const AnimationClip& clip);

// Reads content/animations/<controller>[.json] into the animator's states, transitions and
// clips. Throws ContentError naming the file and the place.
// "animations/<controller>", with ".json" added when the name has no extension.
std::string controllerPath(const std::string& controller);
void loadController(const std::string& contentDir, const std::string& controller, Animator& into);

}  // namespace animation_detail
}  // namespace gloam
