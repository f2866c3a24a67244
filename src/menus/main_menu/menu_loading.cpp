// The main menu's hand-over to its loading panel.
#include "menus/main_menu/menu_loading.h"

#include <string>

#include "host/host.h"
#include "host/scene/scene.h"
#include "menus/loading/loading_script.h"

namespace gloam {

// Looks up the loading panel by entity name at each call and passes it the scene index; a missing
// entity and one without the script end in the same warning.
void startFromMenuLoadingPanel(Host& host, int sceneIndex, std::string_view caller) {
  Entity* panel = host.scene().find("SplashScreen 1");
  auto* loading = panel ? panel->get<LoadingScript>() : nullptr;
  if (!loading) {
    host.log.warn(std::string(caller) +
                  ": no LoadingScript on an entity \"SplashScreen 1\"; the chapter does not start");
    return;
  }
  loading->LevelİndexSelect(sceneIndex);
}

}  // namespace gloam
