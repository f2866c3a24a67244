// Start positions: the new scene moves the player to the door or return point that the
// previous scene handed over through the progress store, then clears the hand-over key.
#pragma once

#include "host/behaviour/behaviour.h"
#include "host/math/math.h"

namespace gloam {

// On the player of a scene with an upstairs and a basement door; runs before the first frame.
class StartPosition : public Behaviour {
  GLOAM_PART(StartPosition)
 public:
  Vec3 BaslangicYeriVector{0, 0, 0};  // the position taken from the target entity
  int StartPositionIndex = 0;         // the value read from the store

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;
};

// A trigger volume in a factory scene: marks that the player comes back into the factory.
class Fabrika1eDonus : public Behaviour {
  GLOAM_PART(Fabrika1eDonus)
 public:
  void onBodyEntered(Entity& body) override;
};

// On the player of the factory scene; runs when it loads, before any start step, and logs
// the position it used (the zero vector when it moved nothing).
class FabrikaStartPosition : public Behaviour {
  GLOAM_PART(FabrikaStartPosition)
 public:
  Vec3 BaslangicYeriVector{0, 0, 0};
  int StartPositionIndex = 0;  // the value read from StartPosition2Index

  void describe(FieldVisitor& v) override;
  void onLoad() override;
  void lint(LintReport& report) const override;
};

}  // namespace gloam
