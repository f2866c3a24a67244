// Behaviour: a game class attached to an entity and driven by the host's hooks.
#pragma once

#include "host/behaviour/fields.h"
#include "host/behaviour/sequence.h"
#include "host/scene/entity.h"
#include "host/scene/part.h"

namespace gloam {

class Gui;
struct Host;
struct Collision;

class Behaviour : public Part {
 public:
  // The class that declares the hooks: a subclass overrides a hook when its own differs.
  using HookRoot = Behaviour;

  // The enabled flag. Disabled behaviours get no frame, physics-step or GUI hooks;
  // their timed sequences keep running. Trigger and collision events still arrive.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Whether hooks run: enabled and on an entity active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Hooks.
  virtual void onLoad() {}                         // the entity first becomes active
  virtual void onStart() {}                        // before the first frame (or the first frame after enabling)
  virtual void onFrame() {}                        // each frame
  virtual void onPhysicsStep() {}                  // each fixed physics step
  virtual void onBodyEntered(Entity& /*body*/) {}  // a body entered this entity's trigger volume
  virtual void onBodyExited(Entity& /*body*/) {}
  virtual void onCollision(const Collision&) {}
  virtual void onGui(Gui&) {}
  virtual void onEnabled() {}
  virtual void onDisabled() {}

  // Timed sequences owned by this behaviour.
  unsigned startSequence(Sequence s);
  void stopSequence(unsigned id);
  void stopAllSequences();

  Host& host() const;

  // Host internals.
  bool started() const { return started_; }
  void markStarted() { started_ = true; }
  bool loadRan = false;

 private:
  bool enabled_ = true;
  bool started_ = false;
};

}  // namespace gloam
