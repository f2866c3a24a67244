#include "host/scene/scene.h"

#include <algorithm>

#include "host/behaviour/behaviour.h"
#include "host/content/scene_copy.h"
#include "host/gui/gui.h"
#include "host/host.h"

namespace gloam {

namespace {
void reportSequenceError(Behaviour& owner, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    owner.host().log.error(std::string(owner.typeName()) + " on '" + owner.entity().name +
                           "': timed sequence failed: " + e.what());
  } catch (...) {
    owner.host().log.error(std::string(owner.typeName()) + " on '" + owner.entity().name + "': timed sequence failed");
  }
}
}  // namespace

Scene::Scene(Host& host, std::string name, int buildIndex)
    : host_(&host), name_(std::move(name)), buildIndex_(buildIndex) {
  scheduler_.onError = reportSequenceError;
}

Scene::~Scene() {
  // Parts leave their systems while the world still exists; sequences die with the scheduler.
  for (auto* e : order_)
    for (auto& p : e->parts_)
      if (e->activeInHierarchy_ && !p->pendingDestroy_) p->onDeactivated();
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
    // Keep scene order: after the parent's last descendant.
    auto it = std::find(order_.begin(), order_.end(), parent);
    if (it != order_.end()) ++it;
    while (it != order_.end() && (*it)->isDescendantOf(*parent)) ++it;
    order_.insert(it, &ref);
    ref.parent_ = parent;
    parent->children_.push_back(&ref);
  } else {
    order_.push_back(&ref);
  }
  ref.refreshActive(parent ? parent->activeInHierarchy_ : activated_);
  return ref;
}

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
    for (auto& p : cur->parts_)
      if (auto* b = dynamic_cast<Behaviour*>(p.get())) scheduler_.stopAll(*b);
    for (auto* c : cur->children_) stack.push_back(c);
  }
  pendingDestroy_.push_back(&e);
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
      }
      root->refreshActive(false);
      for (auto* s : subtree)
        for (auto& p : s->parts_) {
          if (!p->pendingDestroy_) partDetached(*p);
          p->pendingDestroy_ = true;
        }
      root->detachFromParent();
      std::erase_if(order_, [](Entity* x) { return x->pendingDestroy_; });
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
    std::erase(ticking_, nullptr);
    behavioursDirty_ = false;
  }
}

void Scene::activate() {
  activated_ = true;
  std::vector<Entity*> roots;
  for (auto* e : order_)
    if (!e->parent_) roots.push_back(e);
  for (auto* r : roots) r->refreshActive(true);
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
  if (auto* t = dynamic_cast<TickingPart*>(&p)) ticking_.push_back(t);
  if (auto* c = dynamic_cast<Camera*>(&p)) cameras_.push_back(c);
  Entity& e = p.entity();
  if (!e.activeInHierarchy_) return;
  p.onActivated();
  if (auto* b = dynamic_cast<Behaviour*>(&p)) {
    b->loadRan = true;
    b->onLoad();
    if (b->enabled() && e.activeInHierarchy_) b->onEnabled();
  }
}

void Scene::partDetached(Part& p) {
  if (auto* b = dynamic_cast<Behaviour*>(&p)) {
    scheduler_.stopAll(*b);
    if (b->isActiveAndEnabled()) b->onDisabled();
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
    std::replace(ticking_.begin(), ticking_.end(), t, static_cast<TickingPart*>(nullptr));
    behavioursDirty_ = true;
  }
  if (auto* c = dynamic_cast<Camera*>(&p)) std::erase(cameras_, c);
}

void Scene::entityActivated(Entity& e) {
  e.loaded = true;
  // Index loop: a hook may add parts to this entity.
  for (std::size_t i = 0; i < e.parts_.size(); ++i) {
    Part& p = *e.parts_[i];
    if (p.pendingDestroy_) continue;
    p.onActivated();
    if (auto* b = dynamic_cast<Behaviour*>(&p)) {
      if (!b->loadRan) {
        b->loadRan = true;
        b->onLoad();
      }
      if (b->enabled() && e.activeInHierarchy_) b->onEnabled();
    }
    if (!e.activeInHierarchy_) return;  // a hook deactivated it again
  }
}

void Scene::entityDeactivated(Entity& e) {
  for (auto& p : e.parts_) {
    if (p->pendingDestroy_) continue;
    if (auto* b = dynamic_cast<Behaviour*>(p.get())) {
      scheduler_.stopAll(*b);
      if (b->enabled()) b->onDisabled();
    }
    p->onDeactivated();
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
      if (b->overriddenHooks() & kHookStart) b->onStart();
    }
  }
  if (anyStarted) std::erase_if(unstarted_, [](Behaviour* b) { return b && b->started(); });
}

void Scene::runFrameHooks() {
  const std::size_t n = frameHooks_.size();  // behaviours added now wait for the next frame
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = frameHooks_[i];
    if (b && b->started() && b->isActiveAndEnabled()) b->onFrame();
  }
}

void Scene::runPhysicsHooks() {
  const std::size_t n = physicsHooks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = physicsHooks_[i];
    if (b && b->started() && b->isActiveAndEnabled()) b->onPhysicsStep();
  }
}

void Scene::runTicks() {
  const std::size_t n = ticking_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TickingPart* t = ticking_[i];
    if (!t) continue;
    auto* part = dynamic_cast<Part*>(t);
    if (part && part->entity().activeInHierarchy() && !part->pendingDestroy()) t->tick(*host_);
  }
}

void Scene::runGui(Gui& gui) {
  const std::size_t n = guiHooks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = guiHooks_[i];
    if (!b || !b->started() || !b->isActiveAndEnabled()) continue;
    gui.resetState();
    b->onGui(gui);
  }
}

void Scene::resumeSequences() { scheduler_.resumeDue(host_->time.time, host_->time.frameCount); }

}  // namespace gloam
