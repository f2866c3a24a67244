// Registration list of the extras.
#include "menus/extras/register_extras.h"

#include "host/behaviour/registry.h"
#include "menus/extras/end_screens.h"
#include "menus/extras/small_behaviours.h"
#include "menus/extras/store_links.h"

namespace gloam {

// Adds the extras behaviours to the registry under "menus" and binds the methods that can be
// called by name. Each type is added before its operations are bound. Types without an operation
// line act only through their own callbacks, or not at all.
void registerExtras(Registry& r) {
  r.add<MoreGamesPanel>("menus");
  r.operation<MoreGamesPanel>("ChangePanelStatus", &MoreGamesPanel::ChangePanelStatus);
  r.operation<MoreGamesPanel>("OpenURL", &MoreGamesPanel::OpenURL);
  r.add<OpenPage>("menus");
  // The name is spelled OpenUrl here and OpenURL for the other link behaviours. It is a literal
  // apart from the method's identifier, so renaming the method does not change it.
  r.operation<OpenPage>("OpenUrl", &OpenPage::OpenUrl);
  r.add<SocialMenu>("menus");
  r.operation<SocialMenu>("OpenURL", &SocialMenu::OpenURL);
  r.add<NewGamePanelControl>("menus");
  r.operation<NewGamePanelControl>("OpenURL", &NewGamePanelControl::OpenURL);
  r.operation<NewGamePanelControl>("OpenURLCross", &NewGamePanelControl::OpenURLCross);

  r.add<ComingSoon>("menus");
  r.add<AutoScrolling>("menus");
  r.operation<AutoScrolling>("StartScrol", &AutoScrolling::StartScrol);
  r.operation<AutoScrolling>("StopScrol", &AutoScrolling::StopScrol);
  r.add<FPSGostergesi>("menus");

  r.add<NewBehaviourScript>("menus");
  r.add<demo>("menus");
  r.add<Ball>("menus");
  r.add<SimpleMeshCombineMaster>("menus");
}

}  // namespace gloam
