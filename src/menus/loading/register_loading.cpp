// Registration list of the loading behaviours and the operations UI buttons bind.
#include "menus/loading/register_loading.h"

#include "host/behaviour/registry.h"
#include "menus/loading/loading_script.h"
#include "menus/loading/mini_loading.h"
#include "menus/loading/scene_loads.h"
#include "menus/loading/start_positions.h"

namespace gloam {

// Adds the loading behaviours to the registry under "menus" and binds the methods that can be
// called by name. Types added without an operation run from their own callbacks, such as start,
// frame or body entry.
void registerLoading(Registry& r) {
  r.add<LoadingScript>("menus");
  r.operation<LoadingScript>("LevelİndexSelect", &LoadingScript::LevelİndexSelect);
  r.operation<LoadingScript>("OpenLevelWithoutAd", &LoadingScript::OpenLevelWithoutAd);
  r.add<MiniLoading>("menus");
  r.add<NextLevel>("menus");
  r.add<OrmanNextLevel>("menus");
  r.add<CurrentLevelControlUnit>("menus");
  r.add<RestartMap>("menus");
  r.operation<RestartMap>("Restart", &RestartMap::Restart);
  r.add<SahneYoneticisi>("menus");
  r.operation<SahneYoneticisi>("SceneLoad", &SahneYoneticisi::SceneLoad);
  r.add<StartPosition>("menus");
  r.add<Fabrika1eDonus>("menus");
  r.add<FabrikaStartPosition>("menus");
  r.add<LevelControlUnit>("menus");
}

}  // namespace gloam
