/*
 * Keeps an entity's place in the tree, its active state, its world transform and its parts in
 * step, and tells the scene about changes. The active state is pushed: refreshActive stores the
 * result and carries it down the subtree. World transforms are pulled: the local fields are public
 * and may be written at any time, so world() walks up the parents on demand and compares what it
 * was composed from. Parts are owned here; a destroyed one is only flagged until the scene purges
 * it.
 */
#include "host/scene/entity.h"

#include <algorithm>
#include <cstring>

#include "host/behaviour/guarded_call.h"
#include "host/scene/scene.h"

namespace gloam {

namespace {
// Bitwise equality of two float vectors or quaternions: a NaN written again still matches,
// and -0 is not 0 (what was composed from it may differ).
template <class T>
bool sameBits(const T& a, const T& b) {
  // The word arrays must cover T exactly: three floats compare as 3 words, a quaternion as 4.
  static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
  std::uint32_t x[sizeof(T) / 4], y[sizeof(T) / 4];
  std::memcpy(x, &a, sizeof(T));
  std::memcpy(y, &b, sizeof(T));
  bool same = true;
  for (std::size_t i = 0; i < sizeof(T) / 4; ++i) same &= x[i] == y[i];
  return same;
}
}  // namespace

Scene& Part::scene() const { return entity_->scene(); }

Entity::Entity(Scene& scene, std::string n, unsigned id) : name(std::move(n)), scene_(&scene), id_(id) {}

Entity::~Entity() = default;

void Entity::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent only the entity's own flag changes, and it takes effect once the
  // parent is active.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : scene_->activated());
}

void Entity::refreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !pendingDestroy_;
  // Children depend on this entity only through this flag, so if it stays the same the whole
  // subtree can be skipped.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    scene_->entityActivated(*this);
    for (auto* c : children_) c->refreshActive(true);
  } else {
    // Children leave before their parent, the reverse of activation, where the parent's hooks run
    // first.
    for (auto* c : children_) c->refreshActive(false);
    scene_->entityDeactivated(*this);
  }
}

void Entity::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Entity::setParent(Entity* parent, bool keepWorldTransform) {
  // Refuses a cycle: with A above B, A cannot be put under B. The entity itself needs its own
  // test, as isDescendantOf starts at the parent.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
  // Read before detaching, while the old parent still defines the world pose. Scale is not carried
  // over: localScale stays as it is.
  const Vec3 wp = position();
  const Quat wr = rotation();
  detachFromParent();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  scene_->hierarchyChanged();
  if (keepWorldTransform) {
    setPosition(wp);
    setRotation(wr);
  }
  // Comes last, so hooks run by the change see the new parent and the final pose.
  refreshActive(parent ? parent->activeInHierarchy_ : scene_->activated());
}

Entity* Entity::findChild(std::string_view childName) const {
  for (auto* c : children_)
    if (c->name == childName) return c;
  return nullptr;
}

bool Entity::isDescendantOf(const Entity& ancestor) const {
  for (const Entity* e = parent_; e; e = e->parent_)
    if (e == &ancestor) return true;
  return false;
}

const Entity::WorldCache& Entity::world() const {
  // Brings the ancestors up to date first. If the parent is composed again, its stamp goes from 4
  // to 5, say, and a child holding parentStamp 4 no longer matches. The parent pointer is compared
  // too, since two parents may have equal stamps.
  const WorldCache* up = parent_ ? &parent_->world() : nullptr;
  WorldCache& c = world_;
  if (c.valid && c.parent == parent_ && (!up || c.parentStamp == up->stamp) &&
      sameBits(c.localPosition, localPosition) && sameBits(c.localRotation, localRotation) &&
      sameBits(c.localScale, localScale))
    return c;
  c.localPosition = localPosition;
  c.localRotation = localRotation;
  c.localScale = localScale;
  c.parent = parent_;
  c.parentStamp = up ? up->stamp : 0;
  const Mat4 local =
      glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation) * glm::scale(Mat4(1), localScale);
  c.matrix = up ? up->matrix * local : local;
  c.rotation = up ? up->rotation * localRotation : localRotation;
  c.scale = up ? up->scale * localScale : localScale;
  c.valid = true;
  ++c.stamp;
  return c;
}

Mat4 Entity::worldMatrix() const { return world().matrix; }

Vec3 Entity::position() const {
  if (!parent_) return localPosition;
  // The entity's own rotation and scale do not move its origin, so the parent's matrix is enough:
  // a parent at (10,0,0) with scale 2 puts local (1,0,0) at (12,0,0).
  return Vec3(parent_->world().matrix * Vec4(localPosition, 1));
}

Quat Entity::rotation() const { return parent_ ? parent_->world().rotation * localRotation : localRotation; }

Vec3 Entity::lossyScale() const { return parent_ ? parent_->world().scale * localScale : localScale; }

void Entity::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  // The inverse exists only while no ancestor has a zero scale.
  localPosition = Vec3(glm::inverse(parent_->world().matrix) * Vec4(world, 1));
}

void Entity::setRotation(Quat world) {
  // Normalized so that rounding does not build up over repeated calls.
  localRotation = parent_ ? glm::normalize(glm::inverse(parent_->world().rotation) * world) : world;
}

Part& Entity::attach(std::unique_ptr<Part> part) {
  // Set before partAttached, which asks the part for its entity and may run its hooks.
  part->entity_ = this;
  Part& ref = *part;
  parts_.push_back(std::move(part));
  scene_->partAttached(ref);
  return ref;
}

void Entity::destroyPart(Part& part) {
  if (part.pendingDestroy_ || part.entity_ != this) return;
  // Flagged before the hooks run, so get() no longer finds the part and a repeated call returns at
  // once. The object itself stays in parts_ until the purge, which keeps loops over that list
  // valid.
  part.pendingDestroy_ = true;
  if (activeInHierarchy_) guardedCall(part, "leaving the scene", [&] { part.onDeactivated(); });
  scene_->partDetached(part);
  scene_->schedulePartPurge(*this);
}

void Entity::purgeDestroyedParts() {
  std::erase_if(parts_, [](const std::unique_ptr<Part>& p) { return p->pendingDestroy_; });
}

}  // namespace gloam
