// Trigger and contact bookkeeping: a step's contact manifolds turned into overlaps and touches.
#include <utility>
#include <vector>

#include "host/physics/bullet_world.h"

namespace gloam::physics_detail {

namespace {

// Turns the contact manifolds left by a simulation step into trigger overlaps and touches, and
// hands both lists to events_ in one update. Each manifold is judged by its closest contact point
// alone. A pair with a trigger in it can only become an overlap; other pairs become a touch when a
// dynamic body takes part.
constexpr float kTouchDistance = 0.01f;  // contact points closer than this count as touching

}  // namespace

Vec3 BulletWorld::velocityOf(const WorldObject& o) const {
  if (o.kind == ObjectKind::Character) return static_cast<const CharacterRecord&>(o).velocity;
  if (o.kind != ObjectKind::Body) return {0, 0, 0};
  const auto& b = static_cast<const BodyRecord&>(o);
  // The solver has already changed a dynamic body's velocity by now, so the one saved by
  // pushBodies is reported: a body that hit the floor at speed 5 still shows 5.
  return b.kinematic ? ours(b.rigid->getLinearVelocity()) : b.velocityBefore;
}

void BulletWorld::collectEvents() {
  std::vector<TriggerOverlap> overlaps;
  std::vector<Touch> touches;
  const int n = dispatcher_.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
    int closest = -1;
    for (int p = 0; p < m->getNumContacts(); ++p)
      if (closest < 0 || m->getContactPoint(p).getDistance() < m->getContactPoint(closest).getDistance()) closest = p;
    // A manifold can exist without points when only the bounding boxes meet.
    if (closest < 0) continue;
    const btManifoldPoint& point = m->getContactPoint(closest);
    const WorldObject& a = objectOf(m->getBody0());
    const WorldObject& b = objectOf(m->getBody1());
    const bool aTrigger = a.kind == ObjectKind::Trigger, bTrigger = b.kind == ObjectKind::Trigger;
    if (aTrigger || bTrigger) {
      const WorldObject& trigger = aTrigger ? a : b;
      const WorldObject& mover = aTrigger ? b : a;
      // A body would otherwise keep overlapping a trigger that it carries itself.
      const bool own =
          mover.kind == ObjectKind::Body && static_cast<const ShapeRecord&>(trigger).shape->owningBody() == mover.part;
      // Distance is negative when shapes penetrate. A gap of 0.005 is therefore no overlap here,
      // though it would pass as a touch below.
      if (point.getDistance() <= 0 && !own) overlaps.push_back({trigger.party(), mover.party()});
      continue;
    }
    const auto dynamic = [](const WorldObject& o) {
      return o.kind == ObjectKind::Body && !static_cast<const BodyRecord&>(o).kinematic;
    };
    if (point.getDistance() < kTouchDistance && (dynamic(a) || dynamic(b)))
      touches.push_back({a.party(), b.party(), velocityOf(a), velocityOf(b), ours(point.getPositionWorldOnB())});
  }
  events_.update(std::move(overlaps), std::move(touches));
}

}  // namespace gloam::physics_detail
