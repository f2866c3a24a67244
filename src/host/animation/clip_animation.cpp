// ClipAnimation: named clips played on an entity, each on its own clock; and the
// animation module's registration list.
#include "host/animation/animator.h"
#include "host/animation/clip_pose.h"
#include "host/behaviour/registry.h"
#include "host/content/content_error.h"
#include "host/host.h"
#include "host/host_parts.h"

namespace gloam {

// Plays any number of named clips on one entity at the same time. `playing_` maps a clip's name to
// its elapsed seconds, and a clip counts as playing exactly while it has an entry there: `play`
// adds it, `advance` moves it on and drops it when finished, `stop` erases it. Loading checks the
// clips and binds their track targets; before that, a pose reaches only the entity's own
// transform.
void ClipAnimation::describe(FieldVisitor& v) {
  v.field("clips", clips);
  v.field("playOnLoad", playOnLoad);
  v.field("enabled", enabled);
}

void ClipAnimation::onLoaded() {
  std::string owner = "entity '" + entity().name + "' / ClipAnimation.";
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (auto fault = animation_detail::clipFault(clips[i]); !fault.empty())
      throw ContentError(scene().file, owner + "clips[" + std::to_string(i) + "]", fault);
  if (!playOnLoad.empty() && !clip(playOnLoad))
    throw ContentError(scene().file, owner + "playOnLoad", "unknown clip '" + playOnLoad + "'");
  targets_.bind(clips, entity(), scene().file, owner);
}

// Starts the clip over from time 0 on each call, even if it is already playing.
void ClipAnimation::onActivated() {
  if (!playOnLoad.empty()) play(playOnLoad);
}

const AnimationClip* ClipAnimation::clip(const std::string& name) const {
  for (const auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

namespace {
// `c` must point into `clips`, since the index is the distance from its first element; null
// becomes kNoClip, which `apply` ignores.
std::size_t indexIn(const std::vector<AnimationClip>& clips, const AnimationClip* c) {
  return c ? static_cast<std::size_t>(c - clips.data()) : kNoClip;
}
}  // namespace

void ClipAnimation::play(const std::string& name) {
  const AnimationClip* c = clip(name);
  if (!c) {
    scene().host().log.warn("ClipAnimation on '" + entity().name + "' has no clip '" + name + "'");
    return;
  }
  // Adds the entry or resets a running one, so playing a clip again restarts it.
  playing_[name] = 0;
  targets_.apply(clips, indexIn(clips, c), 0, entity());
}

// The entity keeps the last pose written; stopping a clip that is not playing does nothing.
void ClipAnimation::stop(const std::string& name) { playing_.erase(name); }

bool ClipAnimation::isPlaying(const std::string& name) const { return playing_.count(name) != 0; }

void ClipAnimation::advance(float scaledDt) {
  if (!enabled) return;
  // The map is walked in name order, so when two clips write the same channel the later name wins.
  for (auto it = playing_.begin(); it != playing_.end();) {
    const AnimationClip* c = clip(it->first);
    it->second += scaledDt;
    // Posed before the end test so that a clip finishes on its end pose: length 1 going from 0.98
    // to 1.03 is posed at 1 and then removed.
    if (c) targets_.apply(clips, indexIn(clips, c), it->second, entity());
    // An entry also goes when its clip is no longer in the list. Looping clips run until `stop`.
    if (!c || (!c->loop && it->second >= c->length))
      it = playing_.erase(it);
    else
      ++it;
  }
}

void ClipAnimation::tick(Host& host) {
  if (entity().activeInHierarchy()) advance(host.time.frameTime);
}

void registerAnimationParts(Registry& r) {
  r.add<Animator>("animation");
  r.operation<Animator>("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::play));
  r.add<ClipAnimation>("animation");
  r.operation<ClipAnimation>("Play", &ClipAnimation::play);
  r.operation<ClipAnimation>("Stop", &ClipAnimation::stop);
  r.add<MovingParameter>("animation");
}

}  // namespace gloam
