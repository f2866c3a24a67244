// Entity: a named, tagged node of the scene with a local transform, children and parts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/math/math.h"
#include "host/scene/part.h"

namespace gloam {

class Scene;

class Entity {
 public:
  Entity(Scene& scene, std::string name, unsigned id);
  ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  Scene& scene() const { return *scene_; }
  unsigned id() const { return id_; }

  std::string name;
  std::string tag;
  bool isStatic = false;

  // Active flags: the entity's own, and whether it and every ancestor are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Hierarchy.
  Entity* parent() const { return parent_; }
  const std::vector<Entity*>& children() const { return children_; }
  void setParent(Entity* parent, bool keepWorldTransform = true);
  Entity* findChild(std::string_view childName) const;
  bool isDescendantOf(const Entity& ancestor) const;

  // Local transform relative to the parent.
  Vec3 localPosition{0, 0, 0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1, 1, 1};

  // World transform. The entity keeps its world matrix, rotation and scale with the local
  // transform and parent state they were composed from, and composes them again only when
  // one of those has changed since.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kWorldUp; }
  Mat4 worldMatrix() const;
  void setLocalEuler(Vec3 degrees) { localRotation = fromEuler(degrees); }
  Vec3 localEuler() const { return toEuler(localRotation); }

  // Parts. get<T>() returns the first part of type T (or derived), or nullptr.
  template <class T>
  T* get() const {
    for (auto& p : parts_)
      if (!p->pendingDestroy())
        if (auto* t = partCast<T>(p.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& p : parts_)
      if (!p->pendingDestroy())
        if (auto* t = partCast<T>(p.get())) out.push_back(t);
    return out;
  }
  // Searches this entity, then its children depth first (inactive ones included when asked).
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto* c : children_)
      if (auto* t = c->getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* getInParents() const {
    for (const Entity* e = this; e; e = e->parent_)
      if (auto* t = e->get<T>()) return t;
    return nullptr;
  }

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto part = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *part;
    attach(std::move(part));
    return ref;
  }
  Part& attach(std::unique_ptr<Part> part);
  const std::vector<std::unique_ptr<Part>>& parts() const { return parts_; }

  // Removes one part at the end of the frame; host parts leave their systems at once.
  void destroyPart(Part& part);
  // Whether the entity has been scheduled for destruction.
  bool pendingDestroy() const { return pendingDestroy_; }

  // Host internals.
  bool loaded = false;  // load hooks have run
 private:
  friend class Scene;
  void refreshActive(bool parentActive);
  void detachFromParent();
  void purgeDestroyedParts();

  struct WorldCache {
    bool valid = false;
    std::uint64_t stamp = 0;  // advances each time the cache is composed again
    // What the cache was composed from.
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale;
    const Entity* parent = nullptr;
    std::uint64_t parentStamp = 0;
    // The composed world transform.
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
  };
  const WorldCache& world() const;

  Scene* scene_;
  unsigned id_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  bool activationPending_ = false;  // marked active by the scene's activation, hooks not run yet
  Entity* parent_ = nullptr;
  std::vector<Entity*> children_;
  std::vector<std::unique_ptr<Part>> parts_;
  mutable WorldCache world_;
  mutable std::size_t orderIndex_ = 0;  // kept by Scene::orderIndex
};

}  // namespace gloam
