// Animator: a state machine of clips driven by bool parameters; and the clip animation part
// that plays and stops named clips. States, clips and transitions are content.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/behaviour/fields.h"
#include "host/math/math.h"
#include "host/scene/part.h"
#include "host/scene/scene.h"

namespace gloam {

// A clip: a length and optional key frames for the entity's local transform. Only the
// channels whose `animates...` flag is set are written to the entity; between keys the
// values are interpolated linearly (rotation through its Euler angles).
struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  struct Key {
    float time = 0;
    Vec3 position{0, 0, 0}, euler{0, 0, 0}, scale{1, 1, 1};
    void describe(FieldVisitor& v);
  };
  void describe(FieldVisitor& v);
  bool animatesPosition = false, animatesRotation = false, animatesScale = false;
  std::vector<Key> keys;
};

struct AnimatorState {
  std::string name;
  std::string clip;  // clip name, may be empty
  void describe(FieldVisitor& v);
};

// When `parameter` equals `value`, go from `from` (or any state when "*") to `to`;
// with `afterClip` the move waits until the current clip has played once.
struct AnimatorTransition {
  std::string from, to, parameter;
  bool value = true;
  bool afterClip = false;
  void describe(FieldVisitor& v);
};

// The first state is the default. Each frame the animator advances the current state's
// time, takes at most one transition, and applies the state's clip pose.
class Animator : public Part, public TickingPart {
  GLOAM_PART(Animator)
 public:
  bool enabled = true;
  float speed = 1;
  std::string controller;  // a controller file in content/animations, or empty for inline data
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimationClip> clips;
  bool unscaledTime = false;  // advance with real time (menu panels animate while paused)

  void describe(FieldVisitor& v) override;
  void onLoaded() override;

  void setBool(const std::string& parameter, bool value);
  bool getBool(const std::string& parameter) const;
  void play(const std::string& state);
  // The current state on layer 0.
  const std::string& currentStateName() const { return current_; }
  float stateTime() const { return stateTime_; }
  // Length of the first clip of the controller, 0 when there is none.
  float firstClipLength() const;

  // Host internals: advanced once per frame.
  void advance(float scaledDt, float realDt);
  void tick(Host& host) override;

 private:
  const AnimatorTransition* pickTransition() const;
  void validate() const;
  const AnimationClip* clipOf(const std::string& state) const;
  void enter(const std::string& state);
  void applyPose();
  std::map<std::string, bool> params_;
  std::string current_;
  float stateTime_ = 0;
};

// Plays named clips on an entity; `stop` ends one by name.
class ClipAnimation : public Part, public TickingPart {
  GLOAM_PART(ClipAnimation)
 public:
  std::vector<AnimationClip> clips;
  std::string playOnLoad;
  bool enabled = true;

  void describe(FieldVisitor& v) override;
  void onActivated() override;
  void onLoaded() override;

  void play(const std::string& name);
  void stop(const std::string& name);
  bool isPlaying(const std::string& name) const;
  const AnimationClip* clip(const std::string& name) const;

  void advance(float scaledDt);
  void tick(Host& host) override;

 private:
  std::map<std::string, float> playing_;
};

}  // namespace gloam
