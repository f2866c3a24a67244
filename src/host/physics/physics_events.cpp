// Trigger entries and exits and collision begins, from one step's overlaps to the behaviours.
#include "host/physics/physics_events.h"

#include <algorithm>

#include "host/behaviour/behaviour.h"
#include "host/behaviour/guarded_call.h"
#include "host/physics/character_body.h"
#include "host/physics/physics.h"

namespace gloam::physics_detail {

namespace {

// Compares one step's overlaps and touches with those kept from the step before, and calls
// behaviours about the differences. PhysicsEvents::update sorts both lists by serial pair, queues
// the events, stores the new lists and only then delivers. Before each call, deliver asks
// stillThere whether the receiving part still takes part in physics. The stored lists must stay
// sorted, because contains searches them by halving.
enum class Kind { Entered, Exited, Collided };

struct Event {
  Kind kind;
  EventParty receiver;
  EventParty other;
  Collision collision;
};

using Key = std::pair<std::uint64_t, std::uint64_t>;

Key keyOf(const TriggerOverlap& o) { return {o.trigger.serial, o.body.serial}; }
// Relies on update having put the lower serial in `a`; otherwise 3-7 and 7-3 would count as two
// pairs.
Key keyOf(const Touch& t) { return {t.a.serial, t.b.serial}; }

template <class T>
void sortUnique(std::vector<T>& v) {
  std::sort(v.begin(), v.end(), [](const T& x, const T& y) { return keyOf(x) < keyOf(y); });
  // Several contacts of one pair shrink to one; std::sort is not stable, so which contact's point
  // and velocities remain is not fixed.
  v.erase(std::unique(v.begin(), v.end(), [](const T& x, const T& y) { return keyOf(x) == keyOf(y); }), v.end());
}

template <class T>
bool contains(const std::vector<T>& sorted, const T& item) {
  return std::binary_search(sorted.begin(), sorted.end(), item,
                            [](const T& x, const T& y) { return keyOf(x) < keyOf(y); });
}

void deliver(const Event& e) {
  for (Behaviour* b : e.receiver.entity->getAll<Behaviour>()) {
    // Checked before each call: an earlier behaviour may have removed the volume or the entity.
    if (!stillThere(e.receiver.part) || b->pendingDestroy()) return;
    switch (e.kind) {
      case Kind::Entered:
        guardedCall(*b, "trigger entry", [&] { b->onBodyEntered(*e.other.entity); });
        break;
      case Kind::Exited:
        guardedCall(*b, "trigger exit", [&] { b->onBodyExited(*e.other.entity); });
        break;
      case Kind::Collided:
        guardedCall(*b, "collision", [&] { b->onCollision(e.collision); });
        break;
    }
  }
}

}  // namespace

bool stillThere(const Part* part) {
  if (!part || part->pendingDestroy()) return false;
  const Entity& e = part->entity();
  if (!e.activeInHierarchy() || e.pendingDestroy()) return false;
  // A null handle means the part is out of the physics world, even if its entity is still active.
  if (auto* s = dynamic_cast<const CollisionShape*>(part)) return s->handle != nullptr;
  if (auto* b = dynamic_cast<const PhysicsBody*>(part)) return b->handle != nullptr;
  if (auto* c = dynamic_cast<const CharacterBody*>(part)) return c->handle != nullptr;
  return true;
}

void PhysicsEvents::update(std::vector<TriggerOverlap> overlaps, std::vector<Touch> touches) {
  for (Touch& t : touches)
    if (t.a.serial > t.b.serial) {
      std::swap(t.a, t.b);
      // The velocities swap along with the parties, or the relative velocities below would change
      // sign.
      std::swap(t.velocityA, t.velocityB);
    }
  sortUnique(overlaps);
  sortUnique(touches);

  std::vector<Event> events;
  for (const TriggerOverlap& o : overlaps)
    if (!contains(inside_, o)) events.push_back({Kind::Entered, o.trigger, o.body, {}});
  // inside_ still holds the previous step here, so a pair missing from the new overlaps has just
  // ended.
  for (const TriggerOverlap& o : inside_)
    if (!contains(overlaps, o)) events.push_back({Kind::Exited, o.trigger, o.body, {}});
  for (const Touch& t : touches) {
    if (contains(touching_, t)) continue;
    // Both sides are told, with mirrored velocities: if a moves at 1 and b at 4 along an axis, a
    // receives 3 and b receives -3.
    events.push_back({Kind::Collided, t.a, t.b, {t.b.entity, t.velocityB - t.velocityA, t.point}});
    events.push_back({Kind::Collided, t.b, t.a, {t.a.entity, t.velocityA - t.velocityB, t.point}});
  }
  // Stored before delivery, so a forget call made from a handler edits the new lists, while the
  // loop below runs over its own local one.
  inside_ = std::move(overlaps);
  touching_ = std::move(touches);
  for (const Event& e : events) deliver(e);
}

void PhysicsEvents::forget(std::uint64_t serial) {
  // Forgotten pairs raise no exit later, and erasing keeps the rest in sorted order.
  std::erase_if(inside_,
                [serial](const TriggerOverlap& o) { return o.trigger.serial == serial || o.body.serial == serial; });
  std::erase_if(touching_, [serial](const Touch& t) { return t.a.serial == serial || t.b.serial == serial; });
}

}  // namespace gloam::physics_detail
