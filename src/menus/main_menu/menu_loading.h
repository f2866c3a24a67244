// Starting a chapter from the main menu: the scene index goes to the menu's loading panel.
#pragma once

#include <string_view>

namespace gloam {

struct Host;

// `LevelİndexSelect(sceneIndex)` of the `LoadingScript` on the entity "SplashScreen 1".
// Without that panel the call is skipped with a warning naming `caller`.
void startFromMenuLoadingPanel(Host& host, int sceneIndex, std::string_view caller);

}  // namespace gloam
