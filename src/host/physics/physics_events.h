// After each physics step: which bodies are inside which trigger volumes and which pairs touch,
// compared with the step before, turned into entries, exits and collision begins, and handed
// to the behaviours. Events are gathered first and delivered after, from a copy, so that a
// behaviour may destroy or deactivate anything while they are being delivered.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "host/math/math.h"

namespace gloam {

class Entity;
class Part;

namespace physics_detail {

// One side of a pair: `serial` is stable for as long as the part stays in the world and gives
// the delivery order; `part` is the shape or body that must still be there to deliver.
struct EventParty {
  std::uint64_t serial = 0;
  Entity* entity = nullptr;
  Part* part = nullptr;
};

struct TriggerOverlap {
  EventParty trigger;
  EventParty body;  // a physics body or the character body
};

struct Touch {
  EventParty a, b;
  Vec3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
  Vec3 point{0, 0, 0};
};

class PhysicsEvents {
 public:
  // Takes this step's overlaps and touches (in any order, duplicates allowed), then delivers
  // trigger entries, trigger exits and collision begins, each in a stable order.
  void update(std::vector<TriggerOverlap> overlaps, std::vector<Touch> touches);
  // A part left the world: its pairs are dropped without an exit event.
  void forget(std::uint64_t serial);

 private:
  // Last step's pairs, sorted by serials. Parts that leave the world are forgotten at once,
  // so the parties here are always alive.
  std::vector<TriggerOverlap> inside_;
  std::vector<Touch> touching_;
};

// Whether `part` is still in its world, on an active entity that is not being destroyed.
bool stillThere(const Part* part);

}  // namespace physics_detail
}  // namespace gloam
