// Key frame sampling: linear between neighbouring keys, held before the first and after the
// last key.
#include <cmath>

#include "host/animation/clip_pose.h"
#include "host/scene/entity.h"

namespace gloam::animation_detail {

// Turns a play time into a transform and checks that authored keys can be sampled. The time is
// first wrapped or held within the clip, then the two keys around it are blended, and only the
// flagged channels are written. A clip's own keys take raw play time while tracks take time
// already converted, so one conversion serves all tracks. Sampling relies on keys in ascending
// time, which `clipFault` checks.
float clipTime(const AnimationClip& clip, float t) {
  // Also keeps a zero length away from `fmod`, which would return NaN.
  if (clip.length <= 0 || t <= 0) return 0;
  // With length 2, time 5 gives 1 and time 2 gives 0, so a looping clip never samples its exact
  // end.
  if (clip.loop) return std::fmod(t, clip.length);
  return t < clip.length ? t : clip.length;
}

namespace {

// Needs at least one key.
AnimationClip::Key sample(const std::vector<AnimationClip::Key>& keys, float t) {
  if (t <= keys.front().time) return keys.front();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto& a = keys[i - 1];
    const auto& b = keys[i];
    // Two keys at the same time make a jump: at exactly that time the earlier one is used, just
    // after it the blend starts from the later one.
    if (t > b.time) continue;
    float span = b.time - a.time;
    // With keys at 1 and 3, time 2.5 gives 0.75.
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    AnimationClip::Key k;
    k.time = t;
    k.position = lerp(a.position, b.position, f);
    k.euler = lerp(a.euler, b.euler, f);
    k.scale = lerp(a.scale, b.scale, f);
    return k;
  }
  return keys.back();
}

void applyKeys(const std::vector<AnimationClip::Key>& keys, bool position, bool rotation, bool scale, float clipT,
               Entity& e) {
  // Flags may be set without keys; then the transform stays as it is.
  if (keys.empty()) return;
  AnimationClip::Key k = sample(keys, clipT);
  if (position) e.localPosition = k.position;
  if (rotation) e.localRotation = fromEuler(k.euler);
  if (scale) e.localScale = k.scale;
}

// Equal times pass, since they are how a jump is authored.
std::string keyOrderFault(const std::vector<AnimationClip::Key>& keys) {
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (keys[i].time < keys[i - 1].time) return "key " + std::to_string(i) + " comes before the key ahead of it";
  return {};
}

}  // namespace

void applyClipPose(const AnimationClip& clip, float t, Entity& e) {
  applyKeys(clip.keys, clip.animatesPosition, clip.animatesRotation, clip.animatesScale, clipTime(clip, t), e);
}

void applyTrackPose(const AnimationClip::Track& track, float clipT, Entity& e) {
  applyKeys(track.keys, track.animatesPosition, track.animatesRotation, track.animatesScale, clipT, e);
}

std::string clipFault(const AnimationClip& clip) {
  if (clip.name.empty()) return "a clip has no name";
  if (clip.length < 0) return "clip '" + clip.name + "' has a negative length";
  if (auto fault = keyOrderFault(clip.keys); !fault.empty()) return "clip '" + clip.name + "': " + fault;
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const auto& track = clip.tracks[i];
    std::string at = "clip '" + clip.name + "', track " + std::to_string(i);
    if (track.target.empty()) return at + ": a track needs a target";
    if (auto fault = keyOrderFault(track.keys); !fault.empty()) return at + ": " + fault;
  }
  return {};
}

}  // namespace gloam::animation_detail
