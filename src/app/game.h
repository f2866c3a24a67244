// The whole game's registration: every subsystem's list, in one call the app (and the tests) make.
#pragma once

#include "kit/registration.h"

namespace gloam {

inline void registerGame(Registry& r) {
  registerCore(r);
  registerInteraction(r);
  registerStory(r);
  registerThreats(r);
  registerMenus(r);
  registerControls(r);
  registerAds(r);
}

}  // namespace gloam
