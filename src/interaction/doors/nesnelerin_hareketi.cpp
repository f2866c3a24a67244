// Movable furniture: a straight step to a position, or an eased turn to a rotation.
#include "interaction/doors/nesnelerin_hareketi.h"

#include "host/content/lint_report.h"
#include "host/host.h"
#include "kit/own_parts.h"

namespace gloam {

void NesnelerinHareketi::describe(FieldVisitor& v) {
  // Authored as the kind's number; values other than 0 and 1 are kept and move nothing.
  int kind = static_cast<int>(Eksen);
  v.field("Eksen", kind);
  Eksen = static_cast<HareketTipi>(kind);
  v.field("ValueX", ValueX);
  v.field("ValueY", ValueY);
  v.field("ValueZ", ValueZ);
  v.field("SesKontrol", SesKontrol);
  v.field("once", once);
  v.field("open", open);
  v.field("smooth", smooth);
}

void NesnelerinHareketi::ChangeDoorState() {
  if (open) return;
  open = true;
  if (SesKontrol) playOwnAudio(*this);
}

void NesnelerinHareketi::onFrame() {
  if (!open || !once) return;
  const Vec3 value{ValueX, ValueY, ValueZ};
  const float dt = host().time.frameTime;
  switch (Eksen) {
    case HareketTipi::Ileri: {
      // A straight step of at most smooth × dt × 0.5 units, which lands exactly.
      const Vec3 next = moveTowards(entity().position(), value, smooth * dt * 0.5f);
      entity().setPosition(next);
      if (positionsEqual(next, value)) arrive();
      break;
    }
    case HareketTipi::Donme:
      if (turnToward(entity().localRotation, target_.at(value), smooth, dt)) arrive();
      break;
    default:
      break;
  }
}

void NesnelerinHareketi::lint(LintReport& report) const {
  if (Eksen != HareketTipi::Ileri && Eksen != HareketTipi::Donme)
    report.warning(*this, "Eksen is " + std::to_string(static_cast<int>(Eksen)) +
                              ", neither Ileri (0) nor Donme (1): nothing moves");
  if (SesKontrol) lintOwnClip(report, *this, "opening");
}

void NesnelerinHareketi::arrive() {
  once = false;
  removeOwnCollisionShape(entity());
}

}  // namespace gloam
