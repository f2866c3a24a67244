// Animator: the state machine of clips on bool parameters, its authored data and its
// per-frame advance.
#include "host/animation/animator.h"

#include <algorithm>

#include "host/animation/clip_pose.h"
#include "host/content/content_error.h"
#include "host/host.h"

namespace gloam {

// Plays one clip at a time on an entity and the entities below it, and changes clips through a
// state machine. Loading fetches the controller's data, checks it, binds the track targets and
// then picks the first state; the order matters because checks, bindings and clip indexes all
// refer to the final `clips` list. After that each tick moves the state's clock, writes the pose
// and follows at most one transition. The state name, its cached clip index and its time belong
// together, so a change of state goes through `enter`, which sets all three.
void AnimationClip::Key::describe(FieldVisitor& v) {
  v.field("time", time);
  v.field("position", position);
  v.field("euler", euler);
  v.field("scale", scale);
}

void AnimationClip::Track::describe(FieldVisitor& v) {
  v.field("target", target);
  v.field("animatesPosition", animatesPosition);
  v.field("animatesRotation", animatesRotation);
  v.field("animatesScale", animatesScale);
  v.field("keys", keys);
}

void AnimationClip::describe(FieldVisitor& v) {
  v.field("name", name);
  v.field("length", length);
  v.field("loop", loop);
  v.field("animatesPosition", animatesPosition);
  v.field("animatesRotation", animatesRotation);
  v.field("animatesScale", animatesScale);
  v.field("keys", keys);
  v.field("tracks", tracks);
}

void AnimatorState::describe(FieldVisitor& v) {
  v.field("name", name);
  v.field("clip", clip);
}

void AnimatorTransition::describe(FieldVisitor& v) {
  v.field("from", from);
  v.field("to", to);
  v.field("parameter", parameter);
  v.field("value", value);
  v.field("afterClip", afterClip);
}

void Animator::describe(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("speed", speed);
  v.field("controller", controller);
  v.field("unscaledTime", unscaledTime);
  v.field("states", states);
  v.field("transitions", transitions);
  v.field("clips", clips);
}

void Animator::onLoaded() {
  // The file's lists replace whatever the inline fields held, so this comes before anything looks
  // at clips or states.
  if (!controller.empty()) animation_detail::loadController(scene().host().assets.contentDir(), controller, *this);
  validate();
  targets_.bind(clips, entity(), controller.empty() ? scene().file : animation_detail::controllerPath(controller),
                controller.empty() ? "entity '" + entity().name + "' / Animator." : "");
  // Looked up again because the clip list may just have been replaced; a state chosen before
  // loading is kept along with its time.
  currentClip_ = clipIndexOf(current_);
  if (current_.empty() && !states.empty()) {
    current_ = states.front().name;
    currentClip_ = clipIndexOf(current_);
    stateTime_ = 0;
    // A disabled animator still gets its default state but writes no pose, so the entity keeps its
    // authored transform.
    if (enabled) applyPose();
  }
}

// Every name the machine uses must resolve, so a typo fails at load and not mid-game.
void Animator::validate() const {
  std::string file = controller.empty() ? scene().file : animation_detail::controllerPath(controller);
  std::string owner = controller.empty() ? "entity '" + entity().name + "' / Animator." : "";
  auto hasState = [this](const std::string& n) {
    return std::any_of(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == n; });
  };
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (auto fault = animation_detail::clipFault(clips[i]); !fault.empty())
      throw ContentError(file, owner + "clips[" + std::to_string(i) + "]", fault);
  // An empty clip name is allowed: such a state simply leaves the last pose standing.
  for (std::size_t i = 0; i < states.size(); ++i)
    if (!states[i].clip.empty() && !clipOf(states[i].name))
      throw ContentError(file, owner + "states[" + std::to_string(i) + "].clip",
                         "unknown clip '" + states[i].clip + "'");
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const auto& t = transitions[i];
    std::string where = owner + "transitions[" + std::to_string(i) + "]";
    // "*" is accepted as a source only; the target has to be a real state.
    if (t.from != "*" && !hasState(t.from)) throw ContentError(file, where + ".from", "unknown state '" + t.from + "'");
    if (!hasState(t.to)) throw ContentError(file, where + ".to", "unknown state '" + t.to + "'");
    // With neither condition the transition would fire on the first frame its source state is
    // current.
    if (t.parameter.empty() && !t.afterClip) throw ContentError(file, where, "needs a parameter or afterClip");
  }
}

// Only stores the value; transitions see it at the next `advance`. Names are not checked against
// the transitions.
void Animator::setBool(const std::string& parameter, bool value) { params_[parameter] = value; }

// A parameter that was never set reads as false, so a transition waiting for false can fire
// without any `setBool`.
bool Animator::getBool(const std::string& parameter) const {
  auto it = params_.find(parameter);
  return it != params_.end() && it->second;
}

// Jumps to the state without regard to transitions or `enabled`. Naming the current state restarts
// it at time 0; an unknown name only logs a warning and changes nothing.
void Animator::play(const std::string& state) {
  if (std::none_of(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == state; })) {
    scene().host().log.warn("Animator on '" + entity().name + "' has no state '" + state + "'");
    return;
  }
  enter(state);
}

float Animator::firstClipLength() const { return clips.empty() ? 0.0f : clips.front().length; }

// Returns kNoClip for an unknown state, a state without a clip or a clip name that is not in the
// list. Where names repeat, the first entry wins.
std::size_t Animator::clipIndexOf(const std::string& state) const {
  auto s = std::find_if(states.begin(), states.end(), [&](const AnimatorState& st) { return st.name == state; });
  if (s == states.end() || s->clip.empty()) return kNoClip;
  auto c = std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& cl) { return cl.name == s->clip; });
  return c == clips.end() ? kNoClip : static_cast<std::size_t>(c - clips.begin());
}

const AnimationClip* Animator::clipOf(const std::string& state) const {
  std::size_t i = clipIndexOf(state);
  return i == kNoClip ? nullptr : &clips[i];
}

// Writes the pose at time 0 at once, so the new state shows in the same frame instead of one frame
// late.
void Animator::enter(const std::string& state) {
  current_ = state;
  currentClip_ = clipIndexOf(state);
  stateTime_ = 0;
  applyPose();
}

void Animator::applyPose() { targets_.apply(clips, currentClip_, stateTime_, entity()); }

// Authored order is priority: the first transition whose source and conditions all hold is taken,
// and null means stay.
const AnimatorTransition* Animator::pickTransition() const {
  const AnimationClip* clip = currentClip_ < clips.size() ? &clips[currentClip_] : nullptr;
  // State time is not wrapped, so a looping clip also counts as done after one pass: length 2 at
  // time 2.1 is done. A state without a clip is done at once.
  bool clipDone = !clip || stateTime_ >= clip->length;
  for (const auto& t : transitions) {
    // A "*" transition is skipped when its target is already current, or it would restart that
    // state every frame. A named source may target itself and does restart.
    if (t.from == "*" ? t.to == current_ : t.from != current_) continue;
    if (!t.parameter.empty() && getBool(t.parameter) != t.value) continue;
    if (t.afterClip && !clipDone) continue;
    return &t;
  }
  return nullptr;
}

void Animator::advance(float scaledDt, float realDt) {
  if (!enabled || states.empty()) return;
  // Reached when there was no state to pick at load and some were added later.
  if (current_.empty()) enter(states.front().name);
  // A negative speed runs the clock backwards and stops at 0: time 0.1 with speed -1 and a step of
  // 0.25 gives 0, not -0.15.
  stateTime_ = std::max(0.0f, stateTime_ + (unscaledTime ? realDt : scaledDt) * speed);
  // The pose first, so a clip that ends this frame leaves its end pose behind when the
  // transition out of it follows; a state without a clip keeps that pose.
  applyPose();
  // One transition per frame: a chain of states shows each state for at least a frame.
  if (const AnimatorTransition* t = pickTransition()) enter(t->to);
}

// While the entity is inactive the clock stands still, and the state resumes where it left off.
void Animator::tick(Host& host) {
  if (entity().activeInHierarchy()) advance(host.time.frameTime, host.time.unscaledFrameTime);
}

}  // namespace gloam
