// Walking as scene data sees it: a Surface says what a floor is made of, and WalkCalls on a
// character body's entity calls the binding for the surface underfoot at a steady rate while
// the body walks on the ground. Step-sound behaviours count those calls, so the steps keep
// the pace of walking at any frame rate and change with the floor.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour/fields.h"
#include "host/math/math.h"
#include "host/scene/part.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"

namespace gloam {

class Surface final : public Part {
  GLOAM_PART(Surface)
 public:
  std::string kind = "wood";  // a word of the content's choosing: "wood", "stone", "grass", "metal", ...
  void describe(FieldVisitor& v) override;
};

struct SurfaceCall {
  std::string surface;  // a Surface kind, or "default" for floors with none (or none listed)
  UiBinding call;
  void describe(FieldVisitor& v);
};

class WalkCalls final : public Part, public TickingPart {
  GLOAM_PART(WalkCalls)
 public:
  bool enabled = true;
  float callsPerSecond = 60;  // calls per second of walking
  float minSpeed = 0.4f;      // horizontal units per second below which the body stands
  std::vector<SurfaceCall> calls;

  void describe(FieldVisitor& v) override;
  void onLoaded() override;  // refuses a rate or speed below zero
  void tick(Host& host) override;
  // The kind of the Surface under the entity (on the floor hit or an ancestor), or "default".
  std::string surfaceUnder(Host& host) const;

 private:
  const SurfaceCall* callFor(const std::string& surface) const;
  Vec3 last_{0, 0, 0};
  bool placed_ = false;
  float owed_ = 0;        // calls earned by walking and not yet made
  float sinceMoved_ = 1;  // seconds since the body last moved on the ground
};

}  // namespace gloam
