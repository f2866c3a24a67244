// The registration function of each game subsystem; each subsystem defines its own, the app calls them all.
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

}  // namespace gloam
