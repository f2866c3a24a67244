// What every collectible does when taken: play its own pick-up sound and remove itself once
// the clip is over. Also the late calls into behaviours of other subsystems that the
// collectibles and the pick-up ray reach by class name, so that they work once those
// classes are registered and are skipped until then.
#pragma once

#include <string_view>

#include "host/behaviour/behaviour.h"
#include "host/behaviour/registry.h"

namespace gloam {

// Plays the collectible's own audio source (warns when it has none).
void playPickupSound(Behaviour& item);
// The length of the clip assigned to the entity's own audio source; 0 when there is none,
// so a collectible without a clip is removed in the next frame.
double ownClipLength(const Behaviour& item);
// Waits `seconds` of scaled time, then destroys `item`. Started on the collectible.
Sequence removeAfter(Entity& item, double seconds);

// The first live part of the named class on `e`, or null.
Part* partOfClass(const Entity& e, std::string_view className);
// Calls the registered operation `op` of the named class's part on `e`. False when the
// entity carries no such part (the call is skipped); a failing call is logged.
bool callOnClass(Behaviour& caller, Entity& e, std::string_view className, std::string_view op,
                 const OperationArg& arg = {});

// Class-wide counters of classes built in other subsystems (the power boxes, the dream
// chapter 7 finale). Their registration installs the function; unset means not built yet,
// and the raise is skipped.
struct ClassCounterHooks {
  void (*ElektirikKutulariAnaSalterSayisiniArttir)() = nullptr;
  void (*ElektirikKutusuYavruSalterSayisiniArttir)() = nullptr;
  void (*Dream7HildeBicaklamaBulunanObjeSayisiniArttir)() = nullptr;
};
ClassCounterHooks& classCounterHooks();

}  // namespace gloam
