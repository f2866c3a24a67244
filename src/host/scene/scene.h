// Scene: the entities of one loaded level in scene order, their behaviours, the timed
// sequences, the physics world, and the frame hooks in the documented order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "host/behaviour/sequence.h"
#include "host/physics/physics.h"
#include "host/render/render_parts.h"
#include "host/scene/entity.h"

namespace gloam {

struct Host;
class Behaviour;
class Gui;

// Parts that the host advances every frame (animators, touch controls, audio listeners).
class TickingPart {
 public:
  virtual ~TickingPart() = default;
  virtual void tick(Host& host) = 0;
};

class Scene {
 public:
  Scene(Host& host, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Host& host() const { return *host_; }
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  // Entities, in scene order (parents before children, siblings in authored order).
  Entity& create(std::string name, Entity* parent = nullptr);
  const std::vector<Entity*>& entities() const { return order_; }
  Entity* find(std::string_view name, bool includeInactive = false) const;
  Entity* findWithTag(std::string_view tag, bool includeInactive = false) const;
  std::vector<Entity*> findAllWithTag(std::string_view tag, bool includeInactive = false) const;
  Entity* byId(unsigned id) const;

  // A copy of the entity and its subtree, named "<name> (copy)", active like the original.
  Entity& copy(const Entity& original, Entity* parent = nullptr);
  // Destroyed at the end of the frame; its sequences end at once.
  void destroy(Entity& e);
  void applyDestroys();

  Scheduler& sequences() { return scheduler_; }
  PhysicsWorld& physics();
  void setPhysics(std::unique_ptr<PhysicsWorld> world) { physics_ = std::move(world); }

  // Called once the scene is built and is becoming the loaded scene: parts join their
  // systems and behaviours on active entities load.
  void activate();
  bool activated() const { return activated_; }

  // Frame hooks, in order.
  void runStarts();
  void runFrameHooks();
  void runPhysicsHooks();
  void runTicks();
  void runGui(Gui& gui);
  void resumeSequences();

  // Host internals used by entities and parts.
  void partAttached(Part& p);
  void partDetached(Part& p);
  void entityActivated(Entity& e);    // became active in the hierarchy
  void entityDeactivated(Entity& e);  // became inactive in the hierarchy
  void schedulePartPurge(Entity& e);
  // The cameras of the scene, in attach order (drawingCamera chooses among them).
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // The retained UI parts that can take the pointer (images, buttons, toggles, sliders), in
  // attach order; an entity appears once per such part.
  const std::vector<Part*>& pointerTargets() const { return pointerTargets_; }
  // An entity's place in scene order (renumbered only after the order has changed).
  std::size_t orderIndex(const Entity& e) const;
  // Whether a failed call's log line is new in this scene (the same failure is logged once).
  bool noteFailure(const std::string& line);
  // An entity moved to another parent: scene order may no longer list subtrees together.
  void hierarchyChanged() { treeOrdered_ = false; }

  // Where a part or entity came from, for error messages.
  std::string file;
  // The UI control a press began on (cleared when it is destroyed).
  Entity* uiPressed = nullptr;
  // The UI element under the pointer at this frame's UI step (cleared when it is destroyed).
  Entity* uiHovered = nullptr;
  // The scene's look, from its settings; the host takes it when the scene becomes current.
  Atmosphere atmosphere;

 private:
  Host* host_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<Entity>> owned_;
  std::vector<Entity*> order_;
  // Every behaviour in attach order, and the subsequences that each pass visits: the ones
  // not started yet, and the ones whose class has a frame, physics-step or GUI hook.
  // Removed behaviours become null until the end of the frame.
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> unstarted_;
  std::vector<Behaviour*> frameHooks_;
  std::vector<Behaviour*> physicsHooks_;
  std::vector<Behaviour*> guiHooks_;
  struct Ticking {
    TickingPart* tick;  // nullptr once detached, until the end-of-frame purge
    Part* part;         // the same object as a part, cast once when it attaches
  };
  std::vector<Ticking> ticking_;
  std::vector<Camera*> cameras_;
  std::vector<Part*> pointerTargets_;
  mutable bool orderIndexStale_ = true;
  std::vector<Entity*> pendingDestroy_;
  std::vector<Entity*> pendingPartPurge_;
  Scheduler scheduler_;
  std::unordered_set<std::string> failures_;
  std::unique_ptr<PhysicsWorld> physics_;
  unsigned nextId_ = 1;
  bool activated_ = false;
  bool activating_ = false;
  bool behavioursDirty_ = false;
  bool treeOrdered_ = true;  // every subtree is a contiguous run of order_
};

}  // namespace gloam
