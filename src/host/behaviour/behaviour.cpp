/*
 * Switches a behaviour on and off, and passes its sequence calls to the scheduler of its scene.
 */
#include "host/behaviour/behaviour.h"

#include "host/behaviour/guarded_call.h"
#include "host/host.h"
#include "host/scene/scene.h"

namespace gloam {

void Behaviour::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // The flag is already stored here, so a change made while the entity is inactive is kept but
  // runs neither hook.
  if (!entity().activeInHierarchy() || pendingDestroy()) return;
  if (on)
    guardedCall(*this, "enable hook", [&] { onEnabled(); });
  else
    guardedCall(*this, "disable hook", [&] { onDisabled(); });
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && !pendingDestroy() && entity().activeInHierarchy(); }

unsigned Behaviour::startSequence(Sequence s) { return scene().sequences().start(*this, std::move(s)); }
void Behaviour::stopSequence(unsigned id) { scene().sequences().stop(id); }
void Behaviour::stopAllSequences() { scene().sequences().stopAll(*this); }

Host& Behaviour::host() const { return scene().host(); }

}  // namespace gloam
