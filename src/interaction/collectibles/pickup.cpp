// Pick-up sound, removal after the clip, and the calls by class name.
#include "interaction/collectibles/pickup.h"

#include <string>

#include "host/audio/audio.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "kit/own_parts.h"

namespace gloam {

// Plays and times a collectible's sound, destroys the collectible afterwards, and reaches other
// parts by class name.
void playPickupSound(Behaviour& item) { playOwnAudio(item); }

double ownClipLength(const Behaviour& item) {
  const auto* source = item.entity().get<AudioSource>();
  return source && source->clip ? source->clip->length : 0.0;
}

Sequence removeAfter(Entity& item, double seconds) {
  co_await wait(seconds);
  item.scene().destroy(item);
}

Part* partOfClass(const Entity& e, std::string_view className) {
  // Skips parts already marked for destruction, so a live part of the same class behind one is
  // still found.
  for (auto& p : e.parts())
    if (!p->pendingDestroy() && p->typeName() == className) return p.get();
  return nullptr;
}

bool callOnClass(Behaviour& caller, Entity& e, std::string_view className, std::string_view op,
                 const OperationArg& arg) {
  Part* target = partOfClass(e, className);
  if (!target) return false;
  // An error is only logged and the result is still true: it says that the part exists, not that
  // the operation worked.
  if (auto error = callOperation(caller.host().registry, *target, op, arg))
    caller.host().log.warn(ownerName(caller) + ": " + *error);
  return true;
}

ClassCounterHooks& classCounterHooks() {
  // Created on the first call and shared by all callers.
  static ClassCounterHooks hooks;
  return hooks;
}

}  // namespace gloam
