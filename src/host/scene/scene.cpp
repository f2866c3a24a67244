#include "host/scene/scene.h"

#include <algorithm>

#include "host/behaviour/behaviour.h"
#include "host/behaviour/guarded_call.h"
#include "host/content/scene_copy.h"
#include "host/gui/gui.h"
#include "host/host.h"
#include "host/ui/ui.h"

namespace gloam {

namespace {
void reportSequenceError(Behaviour& owner, std::exception_ptr error) {
  reportCallFailure(owner, "timed sequence", error);
}
}  // namespace

Scene::Scene(Host& host, std::string name, int buildIndex)
    : host_(&host), name_(std::move(name)), buildIndex_(buildIndex), scheduler_(host.time) {
  scheduler_.onError = reportSequenceError;
}

Scene::~Scene() {
  // Parts leave their systems while the world still exists; sequences die with the scheduler.
  for (auto* e : order_)
    for (auto& p : e->parts_)
      if (e->activeInHierarchy_ && !p->pendingDestroy_)
        guardedCall(*p, "leaving the scene", [&] { p->onDeactivated(); });
  for (auto* e : order_) e->activeInHierarchy_ = false;
  owned_.clear();
  physics_.reset();
}

PhysicsWorld& Scene::physics() {
  // Made on first use: a scene file sets its own, and the empty scene before the first load
  // never needs one.
  if (!physics_) physics_ = PhysicsWorld::create({});
  return *physics_;
}

Entity& Scene::create(std::string name, Entity* parent) {
  auto e = std::make_unique<Entity>(*this, std::move(name), nextId_++);
  Entity& ref = *e;
  owned_.push_back(std::move(e));
  if (parent) {
    // Keep scene order: after the parent's last descendant. Loading creates every child right
    // after its parent's subtree so far, which is the end of the list: no search needed then.
    const bool atEnd =
        treeOrdered_ && !order_.empty() && (order_.back() == parent || order_.back()->isDescendantOf(*parent));
    if (atEnd) {
      order_.push_back(&ref);
    } else {
      auto it = std::find(order_.begin(), order_.end(), parent);
      if (it != order_.end()) ++it;
      while (it != order_.end() && (*it)->isDescendantOf(*parent)) ++it;
      order_.insert(it, &ref);
    }
    ref.parent_ = parent;
    parent->children_.push_back(&ref);
  } else {
    order_.push_back(&ref);
  }
  orderIndexStale_ = true;
  ref.refreshActive(parent ? parent->activeInHierarchy_ : activated_);
  return ref;
}

std::size_t Scene::orderIndex(const Entity& e) const {
  if (orderIndexStale_) {
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i]->orderIndex_ = i;
    orderIndexStale_ = false;
  }
  return e.orderIndex_;
}

// The first match in scene order wins when names repeat.
Entity* Scene::find(std::string_view name, bool includeInactive) const {
  for (auto* e : order_)
    if (e->name == name && !e->pendingDestroy_ && (includeInactive || e->activeInHierarchy_)) return e;
  return nullptr;
}

Entity* Scene::findWithTag(std::string_view tag, bool includeInactive) const {
  for (auto* e : order_)
    if (e->tag == tag && !e->pendingDestroy_ && (includeInactive || e->activeInHierarchy_)) return e;
  return nullptr;
}

std::vector<Entity*> Scene::findAllWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<Entity*> out;
  for (auto* e : order_)
    if (e->tag == tag && !e->pendingDestroy_ && (includeInactive || e->activeInHierarchy_)) out.push_back(e);
  return out;
}

Entity* Scene::byId(unsigned id) const {
  for (auto* e : order_)
    if (e->id_ == id) return e;
  return nullptr;
}

Entity& Scene::copy(const Entity& original, Entity* parent) { return copyEntityTree(*this, original, parent); }

void Scene::destroy(Entity& e) {
  if (e.pendingDestroy_) return;
  // Sequences of the subtree end at once; the entities go at the end of the frame.
  std::vector<Entity*> stack{&e};
  while (!stack.empty()) {
    Entity* cur = stack.back();
    stack.pop_back();
    for (auto& p : cur->parts_) {
      if (auto* b = dynamic_cast<Behaviour*>(p.get())) scheduler_.stopAll(*b);
      if (!p->pendingDestroy_ && cur->activeInHierarchy_) p->onDestroyRequested();
    }
    for (auto* c : cur->children_) stack.push_back(c);
  }
  pendingDestroy_.push_back(&e);
}

bool Scene::noteFailure(const std::string& line) {
  constexpr std::size_t kRemembered = 1024;  // past this, every failure is logged again
  if (failures_.size() >= kRemembered) return !failures_.contains(line);
  return failures_.insert(line).second;
}

void Scene::schedulePartPurge(Entity& e) { pendingPartPurge_.push_back(&e); }

void Scene::applyDestroys() {
  while (!pendingDestroy_.empty() || !pendingPartPurge_.empty()) {
    auto roots = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto* root : roots) {
      if (root->pendingDestroy_) continue;  // already gone with an ancestor
      // Deactivate first so parts leave their systems and behaviours see onDisabled.
      std::vector<Entity*> subtree{root};
      for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto* c : subtree[i]->children_) subtree.push_back(c);
      for (auto* s : subtree) {
        s->pendingDestroy_ = true;
        if (uiPressed == s) uiPressed = nullptr;
        if (uiHovered == s) uiHovered = nullptr;
      }
      root->refreshActive(false);
      for (auto* s : subtree)
        for (auto& p : s->parts_) {
          if (!p->pendingDestroy_) partDetached(*p);
          p->pendingDestroy_ = true;
        }
      root->detachFromParent();
      std::erase_if(order_, [](Entity* x) { return x->pendingDestroy_; });
      orderIndexStale_ = true;
      std::erase_if(pendingPartPurge_, [](Entity* x) { return x->pendingDestroy_; });
      std::erase_if(owned_, [](const std::unique_ptr<Entity>& x) { return x->pendingDestroy_; });
    }
    auto purge = std::move(pendingPartPurge_);
    pendingPartPurge_.clear();
    for (auto* e : purge) e->purgeDestroyedParts();
  }
  if (behavioursDirty_) {
    std::erase(behaviours_, nullptr);
    std::erase(unstarted_, nullptr);
    std::erase(frameHooks_, nullptr);
    std::erase(physicsHooks_, nullptr);
    std::erase(guiHooks_, nullptr);
    std::erase_if(ticking_, [](const Ticking& t) { return !t.tick; });
    behavioursDirty_ = false;
  }
}

void Scene::activate() {
  // The whole scene is active before any hook runs, so a load hook finds every entity wherever
  // it stands in the file; then the hooks run in scene order. Entities created or switched on
  // by a hook meanwhile are inserted after their parent and reached in turn.
  activated_ = true;
  activating_ = true;
  for (auto* e : order_) {
    const bool parentActive = e->parent_ ? e->parent_->activeInHierarchy_ : true;
    if (!parentActive || !e->activeSelf_ || e->pendingDestroy_) continue;
    e->activeInHierarchy_ = true;
    e->activationPending_ = true;
  }
  for (std::size_t i = 0; i < order_.size(); ++i) {
    Entity* e = order_[i];
    if (!e->activationPending_) continue;
    e->activationPending_ = false;
    entityActivated(*e);
  }
  activating_ = false;
}

void Scene::partAttached(Part& p) {
  if (auto* b = dynamic_cast<Behaviour*>(&p)) {
    const unsigned hooks = b->overriddenHooks();
    behaviours_.push_back(b);
    unstarted_.push_back(b);
    if (hooks & kHookFrame) frameHooks_.push_back(b);
    if (hooks & kHookPhysicsStep) physicsHooks_.push_back(b);
    if (hooks & kHookGui) guiHooks_.push_back(b);
  }
  if (auto* t = dynamic_cast<TickingPart*>(&p)) ticking_.push_back({t, &p});
  if (auto* c = partCast<Camera>(&p)) cameras_.push_back(c);
  if (partCast<UiImage>(&p) || partCast<UiButton>(&p) || partCast<UiToggle>(&p) || partCast<UiSlider>(&p))
    pointerTargets_.push_back(&p);
  Entity& e = p.entity();
  if (!e.activeInHierarchy_ || e.activationPending_) return;
  guardedCall(p, "joining the scene", [&] { p.onActivated(); });
  if (auto* b = dynamic_cast<Behaviour*>(&p)) {
    b->loadRan = true;
    guardedCall(*b, "load hook", [&] { b->onLoad(); });
    if (b->enabled() && e.activeInHierarchy_) guardedCall(*b, "enable hook", [&] { b->onEnabled(); });
  }
}

void Scene::partDetached(Part& p) {
  if (auto* b = dynamic_cast<Behaviour*>(&p)) {
    scheduler_.stopAll(*b);
    if (b->isActiveAndEnabled()) guardedCall(*b, "disable hook", [&] { b->onDisabled(); });
    const unsigned hooks = b->overriddenHooks();
    auto drop = [b](std::vector<Behaviour*>& list) {
      std::replace(list.begin(), list.end(), b, static_cast<Behaviour*>(nullptr));
    };
    drop(behaviours_);
    drop(unstarted_);
    if (hooks & kHookFrame) drop(frameHooks_);
    if (hooks & kHookPhysicsStep) drop(physicsHooks_);
    if (hooks & kHookGui) drop(guiHooks_);
    behavioursDirty_ = true;
  }
  if (auto* t = dynamic_cast<TickingPart*>(&p)) {
    for (Ticking& entry : ticking_)
      if (entry.tick == t) entry.tick = nullptr;
    behavioursDirty_ = true;
  }
  if (auto* c = partCast<Camera>(&p)) std::erase(cameras_, c);
  std::erase(pointerTargets_, &p);
}

void Scene::entityActivated(Entity& e) {
  // Under an entity whose hooks are still to come, this one waits for its turn.
  if (activating_ && e.parent_ && e.parent_->activationPending_) {
    e.activationPending_ = true;
    return;
  }
  e.loaded = true;
  // Index loop: a hook may add parts to this entity.
  for (std::size_t i = 0; i < e.parts_.size(); ++i) {
    Part& p = *e.parts_[i];
    if (p.pendingDestroy_) continue;
    guardedCall(p, "joining the scene", [&] { p.onActivated(); });
    if (auto* b = dynamic_cast<Behaviour*>(&p)) {
      if (!b->loadRan) {
        b->loadRan = true;
        guardedCall(*b, "load hook", [&] { b->onLoad(); });
      }
      if (b->enabled() && e.activeInHierarchy_) guardedCall(*b, "enable hook", [&] { b->onEnabled(); });
    }
    if (!e.activeInHierarchy_) return;  // a hook deactivated it again
  }
}

void Scene::entityDeactivated(Entity& e) {
  if (e.activationPending_) {  // switched off before its hooks ran: nothing to undo
    e.activationPending_ = false;
    return;
  }
  for (auto& p : e.parts_) {
    if (p->pendingDestroy_) continue;
    if (auto* b = dynamic_cast<Behaviour*>(p.get())) {
      scheduler_.stopAll(*b);
      if (b->enabled()) guardedCall(*b, "disable hook", [&] { b->onDisabled(); });
    }
    guardedCall(*p, "leaving the scene", [&] { p->onDeactivated(); });
  }
}

void Scene::runStarts() {
  // Index loop: behaviours attached by an onStart start in this pass too.
  bool anyStarted = false;
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Behaviour* b = unstarted_[i];
    if (b && !b->started() && b->isActiveAndEnabled()) {
      b->markStarted();
      anyStarted = true;
      if (b->overriddenHooks() & kHookStart) guardedCall(*b, "start hook", [&] { b->onStart(); });
    }
  }
  if (anyStarted) std::erase_if(unstarted_, [](Behaviour* b) { return b && b->started(); });
}

void Scene::runFrameHooks() {
  const std::size_t n = frameHooks_.size();  // behaviours added now wait for the next frame
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = frameHooks_[i];
    if (b && b->started() && b->isActiveAndEnabled()) guardedCall(*b, "frame hook", [&] { b->onFrame(); });
  }
}

void Scene::runPhysicsHooks() {
  const std::size_t n = physicsHooks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = physicsHooks_[i];
    if (b && b->started() && b->isActiveAndEnabled()) guardedCall(*b, "physics-step hook", [&] { b->onPhysicsStep(); });
  }
}

void Scene::runTicks() {
  const std::size_t n = ticking_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TickingPart* t = ticking_[i].tick;
    if (!t) continue;
    Part* part = ticking_[i].part;
    if (part->entity().activeInHierarchy() && !part->pendingDestroy())
      guardedCall(*part, "tick", [&] { t->tick(*host_); });
  }
}

void Scene::runGui(Gui& gui) {
  const std::size_t n = guiHooks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = guiHooks_[i];
    if (!b || !b->started() || !b->isActiveAndEnabled()) continue;
    gui.resetState();
    guardedCall(*b, "GUI hook", [&] { b->onGui(gui); });
  }
}

void Scene::resumeSequences() { scheduler_.resumeDue(); }

}  // namespace gloam
