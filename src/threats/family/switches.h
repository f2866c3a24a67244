// The one step the scripted sequences take most: switching a prepared scene entity or its
// animator on or off, where an unset reference is simply skipped (the scene may leave out a
// piece it does not need).
#pragma once

#include "host/animation/animator.h"
#include "host/scene/entity.h"

namespace gloam::sequence_steps {

inline void show(Entity* e, bool on) {
  if (e) e->setActive(on);
}
inline void run(Animator* a, bool on) {
  if (a) a->enabled = on;
}

}  // namespace gloam::sequence_steps
