// Thrown objects and the trigger that throws them. Pushes are accelerations: the mass of
// the body does not matter.
#include "story/scripted/thrown_objects.h"

#include <glm/geometric.hpp>

#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/physics/physics.h"
#include "kit/own_parts.h"
#include "story/scripted/scene_checks.h"

namespace gloam {

// --- AddForceObje ---

void AddForceObje::describe(FieldVisitor& v) {
  v.field("ItisYonu", ItisYonu);
  v.field("UpThrust", UpThrust);
  v.field("ForwardThrust", ForwardThrust);
  v.field("rb", rb);
  v.field("carpmaSesi", carpmaSesi);
}

bool AddForceObje::pushDirection(int itisYonu, Vec3& out) {
  switch (itisYonu) {
    case 0:
      out = -kForward;
      return true;
    case 1:
      out = kForward;
      return true;
    case 2:
      out = kRight;
      return true;
    case 3:
      out = -kRight;
      return true;
    default:
      // out is left untouched for an unknown value, so a caller must look at the result before
      // using it.
      return false;
  }
}

void AddForceObje::onStart() {
  carpmaSesi = entity().get<AudioSource>();
  // The lookup replaces whatever the field held before, so the push acts on the body of this
  // entity.
  rb = entity().get<PhysicsBody>();
  if (!rb) {
    host().log.warn(ownerName(*this) + " has no physics body; it is not thrown");
    return;
  }
  Vec3 push{0, 0, 0};
  // The directions are world axes, so the object's own rotation plays no part. With ItisYonu 2 and
  // ForwardThrust 5 the body gets kRight * 5 and then the upward push; with ItisYonu 7 it gets the
  // upward push alone.
  if (pushDirection(ItisYonu, push)) rb->addAcceleration(push * ForwardThrust);
  rb->addAcceleration(kWorldUp * UpThrust);
}

void AddForceObje::onCollision(const Collision& c) {
  // The length ignores direction: a relative velocity of (0, 3, 4) has speed 5 and sounds, while a
  // speed of exactly 2 stays silent.
  if (glm::length(c.relativeVelocity) <= kImpactSpeed) return;
  if (carpmaSesi) carpmaSesi->play();
}

void AddForceObje::lint(LintReport& report) const {
  // rb is filled in onStart, so the check looks the body up itself instead of relying on the
  // field.
  const auto* body = entity().get<PhysicsBody>();
  if (!body)
    report.error(*this, "no physics body on its entity: nothing is thrown");
  else if (enabled() && !body->isKinematic)
    report.warning(*this, "enabled with a free body: it is thrown when the scene starts, not by its trigger");
  if (!entity().get<AudioSource>()) report.warning(*this, "no audio source on its entity: impacts make no sound");
}

// --- AddForceTetik ---

void AddForceTetik::describe(FieldVisitor& v) {
  v.field("Objeler", Objeler);
  v.field("firlatmaSesi", firlatmaSesi);
}

void AddForceTetik::onStart() { firlatmaSesi = entity().get<AudioSource>(); }

void AddForceTetik::onBodyEntered(Entity&) {
  for (AddForceObje* obje : Objeler) {
    if (!obje) continue;
    // The body has to be free before AddForceObje::onStart pushes it, because a kinematic body
    // does not answer to accelerations. Freeing and enabling in the same call keeps the two
    // together.
    if (auto* body = obje->entity().get<PhysicsBody>(); body && body->isKinematic) body->setKinematic(false);
    obje->setEnabled(true);  // it starts in the next frame and pushes once
  }
  // Taking the volume away makes the throw happen once; otherwise each further body would start
  // another delayed sound. The behaviour itself stays, so the sequence started next can run to its
  // end.
  removeOwnTriggerVolume(entity());
  startSequence(KurtulmaAnimDelay());
}

Sequence AddForceTetik::KurtulmaAnimDelay() {
  // The sound follows the entry by 2 seconds, whereas the objects are released at once.
  co_await wait(2);
  if (firlatmaSesi)
    firlatmaSesi->play();
  else
    host().log.warn(ownerName(*this) + " has no audio source; the throw sound is skipped");
}

void AddForceTetik::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  if (Objeler.empty()) report.warning(*this, "Objeler is empty: the entry throws nothing");
  for (const AddForceObje* obje : Objeler) {
    if (!obje) {
      report.error(*this, "Objeler has an unset element");
      continue;
    }
    const auto* body = obje->entity().get<PhysicsBody>();
    // Either condition alone breaks the resting state. An object without a body passes here, since
    // AddForceObje's own lint reports that case.
    if (obje->enabled() || (body && !body->isKinematic))
      report.warning(
          *this, "'" + obje->entity().name + "' is not resting (its push enabled or its body free) before the throw");
  }
  lintOwnClip(report, *this, "the throw sound");
}

}  // namespace gloam
