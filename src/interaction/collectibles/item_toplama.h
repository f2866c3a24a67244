// ItemToplama: the pick-up ray. Beside the interaction ray it takes, on the same tap, the
// entities tagged "ToplanabilenNesne" (by the collectible class that TipIndex names for the
// whole chapter) and "FabrikaOzelAnahtar".
#pragma once

#include <optional>

#include "host/behaviour/behaviour.h"
#include "host/physics/physics.h"

namespace gloam {

class ItemToplama : public Behaviour {
  GLOAM_PART(ItemToplama)
 public:
  Ray ray;
  std::optional<RayHit> hit;
  float interactDistance = 3;
  int TipIndex = 0;  // which collectible class this chapter's "ToplanabilenNesne" entities carry

  void describe(FieldVisitor& v) override;
  void onFrame() override;
  // Every "ToplanabilenNesne" entity of the scene carries the class that TipIndex names.
  void lint(LintReport& report) const override;

  // What a tap on `item` does, by its tag and TipIndex.
  void takeItem(Entity& item);

 private:
  void takeByTipIndex(Entity& item);
};

}  // namespace gloam
