// The character body in the Bullet world: its capsule, and the sweeps and overlap tests that move it.
#include <algorithm>
#include <optional>

#include "host/host.h"
#include "host/physics/bullet_world.h"
#include "host/physics/character_body.h"
#include "host/physics/character_motion.h"
#include "host/scene/scene.h"

namespace gloam::physics_detail {

namespace {

// Whether a candidate of a character's query is one of the character's own shapes (a shape
// authored on the player as well would otherwise hold it in place).
bool ownedBy(const btBroadphaseProxy* proxy, const Entity& self) {
  // The proxy's client object is the Bullet collision object, whose record leads back to the part
  // and its entity.
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const Entity& e = objectOf(o).part->entity();
  return &e == &self || e.isDescendantOf(self);
}

// Sweep results that ignore surfaces the capsule is moving away from or along.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  // The base class wants end points but does not use them to choose the closest hit, so zeros will
  // do.
  SweepCallback(const btVector3& dir, const Entity& self)
      : ClosestConvexResultCallback({0, 0, 0}, {0, 0, 0}), dir_(dir), self_(self) {
    m_collisionFilterGroup = kQuery;
    m_collisionFilterMask = kStatic | kBody;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ClosestConvexResultCallback::needsCollision(proxy) && !ownedBy(proxy, self_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // Bullet may report the normal in the hit object's space; the comparison with dir_ needs it in
    // world space.
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Only surfaces facing against the motion count. Moving along (1, 0, 0), a floor normal (0, 1,
    // 0) gives 0 and is ignored, while a wall normal (-1, 0, 0) gives -1 and blocks. Returning 1
    // leaves the closest hit as it was.
    if (n.dot(dir_) > -1e-4f) return 1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  btVector3 dir_;
  const Entity& self_;
};

// Whether an object's own box (which holds its shape whole) and the box lo..hi overlap by less
// than `depth` on some axis, or not at all: the two shapes then overlap by less than that.
bool shallowOverlap(const btCollisionObject& o, const btVector3& lo, const btVector3& hi, float depth) {
  btVector3 olo, ohi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), olo, ohi);
  for (int i = 0; i < 3; ++i)
    if (olo[i] > hi[i] - depth || ohi[i] < lo[i] + depth) return true;
  return false;
}

// The deepest overlap of the capsule with a solid shape. Only an overlap deeper than the skin
// moves the capsule, so a shape whose box reaches less than half a skin into the capsule's
// (the floor it stands on, a wall it leans on) is passed over without a contact test: the
// broad phase pads every box by the contact threshold and would hand it over in every frame.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
  DeepestContact(const btCollisionObject* self, const Entity& owner) : self_(self), owner_(owner) {
    m_collisionFilterGroup = kQuery;
    m_collisionFilterMask = kStatic | kBody;
    self->getCollisionShape()->getAabb(self->getWorldTransform(), lo_, hi_);
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ContactResultCallback::needsCollision(proxy) || ownedBy(proxy, owner_)) return false;
    return !shallowOverlap(*static_cast<const btCollisionObject*>(proxy->m_clientObject), lo_, hi_, 0.5f * kSkin);
  }
  btVector3 lo_, hi_;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float d = cp.getDistance();
    if (d >= depth) return 0;
    depth = d;
    push = (a->getCollisionObject() == self_ ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * -d;
    return 0;
  }
  const btCollisionObject* self_;
  const Entity& owner_;
  float depth = 0;
  btVector3 push{0, 0, 0};
};

}  // namespace

void BulletWorld::join(CharacterBody& c) {
  CharacterRecord& rec = newRecord(characters_, ObjectKind::Character, c);
  rec.character = &c;
  // Bullet's capsule height excludes the two round caps: height 1.8 and radius 0.3 give 1.2. A
  // height below two radii is held at 0, leaving a sphere.
  rec.capsule = std::make_unique<btCapsuleShape>(c.radius, std::max(0.0f, c.height - 2 * c.radius));
  rec.object = std::make_unique<btCollisionObject>();
  rec.object->setCollisionShape(rec.capsule.get());
  rec.object->setUserPointer(&rec);
  rec.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  // The rotation is the identity here and in the sweeps, so the capsule stays upright however the
  // entity turns.
  rec.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(c.entity().position())));
  world_.addCollisionObject(rec.object.get(), kCharacter, kCharacterMask);
  rec.object->forceActivationState(DISABLE_DEACTIVATION);
  c.handle = &rec;
}

// The record owns the capsule and the collision object, so the object leaves the world and its
// neighbours are woken before the record is erased.
void BulletWorld::leave(CharacterBody& c) {
  auto* rec = static_cast<CharacterRecord*>(c.handle);
  world_.removeCollisionObject(rec->object.get());
  wakeAround(*rec->object);
  events_.forget(rec->serial);
  c.handle = nullptr;
  eraseRecord(characters_, rec);
}

// Answers the two questions moveCapsule asks of the world, how far the capsule can go and how to
// push it out of overlaps, using the character's own capsule and filters.
class CharacterSweeper final : public CapsuleSweeper {
 public:
  CharacterSweeper(BulletWorld& world, CharacterRecord& rec) : world_(world), rec_(rec) {}

  std::optional<SweepHit> sweep(Vec3 from, Vec3 to) const override {
    const btVector3 a = bt(from), b = bt(to);
    // A move shorter than about a millionth of a unit has no usable direction to normalise, so it
    // counts as unobstructed.
    if ((b - a).length2() < 1e-12f) return std::nullopt;
    SweepCallback cb((b - a).normalized(), rec_.character->entity());
    world_.world_.convexSweepTest(rec_.capsule.get(), btTransform(btQuaternion::getIdentity(), a),
                                  btTransform(btQuaternion::getIdentity(), b), cb);
    if (!cb.hasHit()) return std::nullopt;
    // The fraction runs from 0 at the start to 1 at the end of the sweep.
    return SweepHit{static_cast<float>(cb.m_closestHitFraction), ours(cb.m_hitNormalWorld.normalized())};
  }

  // Pushes out of the deepest overlap up to four times, since leaving one surface can press the
  // capsule into another. Returns the total offset from the given position, not the new position.
  Vec3 penetration(Vec3 at) const override {
    btVector3 pos = bt(at);
    for (int i = 0; i < 4; ++i) {
      // contactTest reads the object's own transform, so the real object is moved for each try;
      // moveCharacter sets its final place afterwards.
      rec_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
      DeepestContact cb(rec_.object.get(), rec_.character->entity());
      world_.world_.contactTest(rec_.object.get(), cb);
      // Overlaps shallower than kSkin are left alone, and finding no overlap ends the loop here
      // too.
      if (cb.depth > -kSkin) break;
      pos += cb.push;
    }
    return ours(pos) - at;
  }

 private:
  BulletWorld& world_;
  CharacterRecord& rec_;
};

// Needs a non-zero dt, which divides the displacement at the end. With canMove off, the character
// keeps its position, vertical speed and grounded flag, and its velocity becomes zero.
void BulletWorld::moveCharacter(CharacterRecord& rec, float dt) {
  CharacterBody& c = *rec.character;
  Entity& e = c.entity();
  const Vec3 before = e.position();
  Vec3 after = before;
  if (c.canMove) {
    const Input& input = c.scene().host().input;
    c.turn(input.lookAxis(), dt);
    CapsuleState state{before, c.verticalSpeed, c.grounded_};
    state = moveCapsule(CharacterSweeper(*this, rec), state,
                        {c.walkDisplacement(input.moveAxis(), dt), c.stepHeight, settings_.gravity.y, dt});
    c.verticalSpeed = state.verticalSpeed;
    c.grounded_ = state.grounded;
    after = state.centre;
    e.setPosition(after);
  }
  // Also runs when the character cannot move, so the capsule follows an entity that something else
  // has moved.
  rec.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(after)));
  // Measured from the distance really covered: 0.1 units in 0.02 s gives 5, and a fully blocked
  // walk gives 0.
  rec.velocity = (after - before) / dt;
}

void BulletWorld::moveCharacters(float dt) {
  for (std::size_t i = 0; i < characters_.size(); ++i) moveCharacter(*characters_[i], dt);
}

}  // namespace gloam::physics_detail
