// The game's registration lists, one per subsystem folder; the app calls registerGame.
#pragma once

namespace gloam {

class Registry;

void registerCore(Registry& r);
void registerInteraction(Registry& r);
void registerStory(Registry& r);
void registerThreats(Registry& r);
void registerMenus(Registry& r);
void registerControls(Registry& r);
void registerAds(Registry& r);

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
