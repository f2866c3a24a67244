// Animator: a state machine of clips driven by bool parameters; and the clip animation part
// that plays and stops named clips. States, clips and transitions are content.
#pragma once

#include <cstddef>

#include <map>
#include <string>
#include <vector>

#include "host/animation/clip_targets.h"
#include "host/behaviour/fields.h"
#include "host/math/math.h"
#include "host/scene/part.h"
#include "host/scene/scene.h"

namespace gloam {

// A clip: a length and optional key frames for the entity's local transform, and tracks of
// key frames for entities below it (a figure's limbs). Only the channels whose
// `animates...` flag is set are written; between keys the values are interpolated linearly
// (rotation through its Euler angles).
struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  struct Key {
    float time = 0;
    Vec3 position{0, 0, 0}, euler{0, 0, 0}, scale{1, 1, 1};
    void describe(FieldVisitor& v);
  };
  // Keys for the entity that `target` names below the animated one: a `/`-separated path
  // whose first name is looked for anywhere below it and each further name among the
  // children of the one before ("ArmL", "Torso/ArmL/ForearmL").
  struct Track {
    std::string target;
    bool animatesPosition = false, animatesRotation = false, animatesScale = false;
    std::vector<Key> keys;
    void describe(FieldVisitor& v);
  };
  void describe(FieldVisitor& v);
  bool animatesPosition = false, animatesRotation = false, animatesScale = false;
  std::vector<Key> keys;
  std::vector<Track> tracks;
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
class Animator final : public Part, public TickingPart {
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
  std::size_t clipIndexOf(const std::string& state) const;
  void enter(const std::string& state);
  void applyPose();
  std::map<std::string, bool> params_;
  std::string current_;
  std::size_t currentClip_ = kNoClip;  // index into clips of the current state's clip
  float stateTime_ = 0;
  ClipTargets targets_;
};

// Plays named clips on an entity; `stop` ends one by name.
class ClipAnimation final : public Part, public TickingPart {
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
  ClipTargets targets_;
};

// Sets a bool parameter of the animator on its entity while the entity moves: true once it
// goes faster than `minSpeed` (world units per second of scaled time), false once it has
// stood (or gone slower) for `holdTime` seconds, so that a walker that stops for a frame at a
// waypoint does not start its walk again. Nothing changes while the time scale is 0.
class MovingParameter final : public Part, public TickingPart {
  GLOAM_PART(MovingParameter)
 public:
  bool enabled = true;
  std::string parameter = "IsMoving";
  float minSpeed = 0.3f;
  float holdTime = 0.25f;

  void describe(FieldVisitor& v) override;
  void onActivated() override;
  void lint(LintReport& report) const override;

  void advance(float scaledDt);
  void tick(Host& host) override;
  bool moving() const { return moving_; }

 private:
  Vec3 last_{0, 0, 0};
  bool seen_ = false;
  bool moving_ = false;
  float still_ = 0;
};

}  // namespace gloam
