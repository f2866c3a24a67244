// Key frame sampling: linear between neighbouring keys, held before the first and after the
// last key.
#include <cmath>

#include "host/animation/clip_pose.h"
#include "host/scene/entity.h"

namespace gloam::animation_detail {

// Turns play time into a transform: applyClipPose() maps the time here, samples the keys and
// writes the flagged channels. For a clip of length 2, time 4.5 becomes 0.5 when looping and 2
// otherwise; a length of 0 always gives 0.
float clipTime(const AnimationClip& clip, float t) {
  if (clip.length <= 0 || t <= 0) return 0;
  if (clip.loop) return std::fmod(t, clip.length);
  return t < clip.length ? t : clip.length;
}

namespace {

// Needs at least one key, in ascending time order; applyClipPose() checks the first and
// clipFault() the second.
AnimationClip::Key sample(const std::vector<AnimationClip::Key>& keys, float t) {
  if (t <= keys.front().time) return keys.front();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto& a = keys[i - 1];
    const auto& b = keys[i];
    if (t > b.time) continue;
    float span = b.time - a.time;
    // Keys at 1 and 3 with t = 1.5 give 0.25.
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    AnimationClip::Key k;
    k.time = t;
    k.position = lerp(a.position, b.position, f);
    // Angles are blended as plain numbers, so going from 350 to 10 turns back through 180.
    k.euler = lerp(a.euler, b.euler, f);
    k.scale = lerp(a.scale, b.scale, f);
    return k;
  }
  return keys.back();
}

}  // namespace

void applyClipPose(const AnimationClip& clip, float t, Entity& e) {
  // A clip without keys still has a length and can serve as a pure delay.
  if (clip.keys.empty()) return;
  AnimationClip::Key k = sample(clip.keys, clipTime(clip, t));
  if (clip.animatesPosition) e.localPosition = k.position;
  if (clip.animatesRotation) e.localRotation = fromEuler(k.euler);
  if (clip.animatesScale) e.localScale = k.scale;
}

std::string clipFault(const AnimationClip& clip) {
  if (clip.name.empty()) return "a clip has no name";
  if (clip.length < 0) return "clip '" + clip.name + "' has a negative length";
  // Equal times pass, which lets two keys make a sudden jump.
  for (std::size_t i = 1; i < clip.keys.size(); ++i)
    if (clip.keys[i].time < clip.keys[i - 1].time)
      return "clip '" + clip.name + "': key " + std::to_string(i) + " comes before the key ahead of it";
  return {};
}

}  // namespace gloam::animation_detail
