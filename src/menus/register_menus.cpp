// Registration list of the menus subsystem: every behaviour type and its UI operations.
#include "host/behaviour/registry.h"
#include "kit/registration.h"
#include "menus/chapter_end/register_chapter_end.h"
#include "menus/extras/register_extras.h"
#include "menus/loading/register_loading.h"
#include "menus/main_menu/menu.h"
#include "menus/main_menu/menu_manager.h"
#include "menus/main_menu/setting_prefs.h"
#include "menus/pause/blur.h"
#include "menus/pause/in_game_menu.h"
#include "menus/pause/in_game_settings.h"
#include "menus/pause/in_game_settings_without_controls.h"
#include "menus/pause/screen_helpers.h"
#include "menus/settings/auto_font_size.h"
#include "menus/settings/first_open.h"
#include "menus/settings/language_mark.h"
#include "menus/settings/language_script.h"
#include "menus/settings/oyuncu_tercihleri.h"
#include "menus/settings/set_quality.h"

namespace gloam {

namespace {

// Adds the main menu's types and the methods that can be called by name. In each group a type is
// added before its operations.
void registerMainMenu(Registry& r) {
  r.add<Menu>("menus");
  r.add<MenuManager>("menus");
  // The string is the registered name and need not match the method: "showMenu" runs
  // showMenuNamed. Renaming a method is therefore harmless to callers by name, while changing the
  // string is not.
  r.operation<MenuManager>("showMenu", &MenuManager::showMenuNamed);
  r.operation<MenuManager>("ExitGame", &MenuManager::ExitGame);
  r.operation<MenuManager>("NewGameConfirm", &MenuManager::NewGameConfirm);
  using P = SettingPrefs;
  r.add<P>("menus");
  // LanguageSettings and UnlockChapterButtons are public too but are not registered, so they can
  // be reached only from code.
  r.operation<P>("NewGameButtonBehavior", &P::NewGameButtonBehavior);
  // Operations may differ in their parameter: this one takes a string, GraphicSettings an int, and
  // most others nothing.
  r.operation<P>("ChangeLanguage", &P::ChangeLanguage);
  r.operation<P>("GraphicSettings", &P::GraphicSettings);
  r.operation<P>("CloseThankPanel", &P::CloseThankPanel);
  r.operation<P>("SetHeart", &P::SetHeart);
  r.operation<P>("OpenThanksPanel", &P::OpenThanksPanel);
}

void registerSettings(Registry& r) {
  r.add<FirstOpen>("menus");
  r.operation<FirstOpen>("ChangeLanguage", &FirstOpen::ChangeLanguage);
  r.operation<FirstOpen>("GraphicSettings", &FirstOpen::GraphicSettings);
  // The method has an empty body, so calling this operation changes nothing.
  r.operation<FirstOpen>("ControlChange", &FirstOpen::ControlChange);
  r.operation<FirstOpen>("CloseFirstOpen", &FirstOpen::CloseFirstOpen);
  // Added without operations, as are AutoFontSize and LanguageMark below.
  r.add<LanguageScript>("menus");
  r.add<OyuncuTercihleri>("menus");
  r.operation<OyuncuTercihleri>("En", &OyuncuTercihleri::En);
  r.operation<OyuncuTercihleri>("Tr", &OyuncuTercihleri::Tr);
  r.add<SetQuality>("menus");
  r.operation<SetQuality>("SetLow", &SetQuality::SetLow);
  r.operation<SetQuality>("SetMedium", &SetQuality::SetMedium);
  r.operation<SetQuality>("SetHigh", &SetQuality::SetHigh);
  r.add<AutoFontSize>("menus");
  r.add<LanguageMark>("menus");
}

// The three pause menus register some of the same names, such as "MenuOn". Each is tied to its own
// class, so the names do not collide.
void registerPause(Registry& r) {
  using S = InGameSettings;
  r.add<S>("menus");
  // For this type only OnMenuStatusChange checks the lock and changes time and volume. "MenuOn"
  // and "MenuOff" switch the panel, blur and banner alone.
  r.operation<S>("OnMenuStatusChange", &S::OnMenuStatusChange);
  r.operation<S>("MenuOn", &S::MenuOn);
  r.operation<S>("MenuOff", &S::MenuOff);
  r.operation<S>("GraphicSettings", &S::GraphicSettings);
  r.operation<S>("BackToMainMenuConfirmOpen", &S::BackToMainMenuConfirmOpen);
  r.operation<S>("QuitConfirmed", &S::QuitConfirmed);
  r.operation<S>("QuitDenied", &S::QuitDenied);
  r.operation<S>("RestartCurrentLevel", &S::RestartCurrentLevel);
  r.operation<S>("OpenControlsMenu", &S::OpenControlsMenu);
  r.operation<S>("CloseControlsMenu", &S::CloseControlsMenu);
  r.operation<S>("ControlChange", &S::ControlChange);
  // The one operation in this list that takes a float.
  r.operation<S>("SetSensivity", &S::SetSensivity);
  using W = InGameSettingsWithoutControls;
  r.add<W>("menus");
  // Here "MenuOn" and "MenuOff" save and restore time and volume themselves, but the lock is still
  // checked only in OnMenuStatusChange.
  r.operation<W>("OnMenuStatusChange", &W::OnMenuStatusChange);
  r.operation<W>("MenuOn", &W::MenuOn);
  r.operation<W>("MenuOff", &W::MenuOff);
  r.operation<W>("GraphicSettings", &W::GraphicSettings);
  r.operation<W>("BackToMainMenuConfirmOpen", &W::BackToMainMenuConfirmOpen);
  r.operation<W>("QuitConfirmed", &W::QuitConfirmed);
  r.operation<W>("QuitDenied", &W::QuitDenied);
  r.operation<W>("RestartCurrentLevel", &W::RestartCurrentLevel);
  r.add<InGameMenu>("menus");
  // This toggle has no lock check: it pauses even when the time scale is already 0, and then
  // resumes to 0.
  r.operation<InGameMenu>("OnMenuStatusChange", &InGameMenu::OnMenuStatusChange);
  r.operation<InGameMenu>("MenuOn", &InGameMenu::MenuOn);
  r.operation<InGameMenu>("MenuOff", &InGameMenu::MenuOff);
  r.add<ButtonsInactive>("menus");
  // "check" flips the pair according to Active, while the other two force one state and update
  // Active to match.
  r.operation<ButtonsInactive>("check", &ButtonsInactive::check);
  r.operation<ButtonsInactive>("ButtonsinActive", &ButtonsInactive::ButtonsinActive);
  r.operation<ButtonsInactive>("ButtonsActive", &ButtonsInactive::ButtonsActive);
  // These last three types have no operations; they work through their lifecycle methods, and
  // BlurIcın acts on a Blur2 it points to.
  r.add<DeadMenuTimeStop>("menus");
  r.add<BlurIcın>("menus");
  r.add<Blur2>("menus");
}

}  // namespace

// The single entry point of the subsystem; the helpers above are local to this file. A new menu
// behaviour has to be added in one of the groups called here to be registered.
void registerMenus(Registry& r) {
  registerLoading(r);
  registerMainMenu(r);
  registerSettings(r);
  registerPause(r);
  registerChapterEnd(r);
  registerExtras(r);
}

}  // namespace gloam
