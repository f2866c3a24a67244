// The death flow every threat ends play with: the catch that takes the controls away, the
// one-line death message drawn in every GUI pass while `Die` holds, and the fail sequence
// that waits, opens the fail panel and captions its retry and main-menu buttons.
#pragma once

#include <string>
#include <string_view>

#include "host/behaviour/behaviour.h"
#include "host/gui/gui.h"

namespace gloam {

class AudioSource;
class TumReklamlarınKombini;

// The fields each message-drawing threat carries under these names.
struct DeathFlowFields {
  bool Die = false;  // the player is dead and the message shows; cleared by the fail sequence
  std::string DieNote;
  GuiStyle LabelGuiStyle;  // the threat's own style, not the shared skin
  std::string myFont;
  Entity* DeadPanel = nullptr;
  Entity* SettingButton = nullptr;
  Entity* Controls = nullptr;
  TumReklamlarınKombini* CallAds = nullptr;
};

// How the settings button is hidden while the message shows.
enum class SettingsHide { SetInactive, DisableImage };
enum class FailAd { None, ShowBanner, ShowInterstitial };

// What one threat's death flow looks like.
struct DeathRules {
  std::string_view messageKey;  // "Die_Note" or "Burned_Note"
  int fontDivisor;              // label font size = H div fontDivisor
  SettingsHide hide;
  FailAd ad;
  bool stopsTime;  // the sequence sets the time scale to 0 before the panel
};

namespace death {

inline constexpr std::string_view RetryCaptionEntity = "RetryButtonText";
inline constexpr std::string_view BackCaptionEntity = "BackToMainMenuButtonText";
inline constexpr std::string_view RetryKey = "Retry_Note";
inline constexpr std::string_view BackKey = "BackToMainMenu_Header";

// The death-message rectangle: ((W div 2) − W/38.4, (H div 2) − H/43.2, W/19.2, H/21.6).
Rect messageRect(int w, int h);

// A GUI style as an authored object (font size, font, text colour).
void describeStyle(FieldVisitor& v, std::string_view name, GuiStyle& style);
// The eight fields in their usual order: Die, DieNote, LabelGuiStyle, myFont, DeadPanel,
// SettingButton, Controls, CallAds.
void describe(FieldVisitor& v, DeathFlowFields& f);

// Before the first frame: the label style (white, myFont, middle-centre, H div n, set once)
// and the message looked up from its key.
void setUp(Behaviour& owner, DeathFlowFields& f, const DeathRules& rules);

// The moment of the catch: the death sound switched on, `die` set, the settings button and
// the on-screen controls set inactive.
void catchPlayer(AudioSource* deathSound, bool& die, Entity* settingButton, Entity* controls);

// One GUI pass: while Die holds, draws the message, hides the settings button and starts a
// fail sequence that waits `waitSeconds`. Returns whether the message was drawn.
bool drawMessage(Gui& gui, Behaviour& owner, DeathFlowFields& f, const DeathRules& rules, double waitSeconds);

// The fail sequence: waits, clears Die, stops time when the rules say so, then opens the panel.
Sequence failSequence(Behaviour& owner, DeathFlowFields& f, DeathRules rules, double waitSeconds);

// The panel steps that every fail sequence ends with: the ad call, the panel set active, and
// the two captions from the catalogue. Missing pieces are skipped with a warning.
void openFailPanel(Behaviour& owner, Entity* deadPanel, FailAd ad, TumReklamlarınKombini* ads);

// Lint: what the flow expects of the scene (the panel, its captions, the buttons to hide, the
// ad facade when an ad is called) and the text keys it shows.
void lint(LintReport& report, const Part& part, const DeathFlowFields& f, const DeathRules& rules);
void lintPanel(LintReport& report, const Part& part, const Entity* deadPanel);

}  // namespace death
}  // namespace gloam
