// The shared death flow: catch, death message, fail sequence and fail panel.
#include "threats/death/death_flow.h"

#include "ads/ad_facade.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "kit/captions.h"
#include "kit/own_parts.h"
#include "kit/pause_common.h"
#include "menus/pause/screen_helpers.h"
#include "threats/death/threat_parts.h"

namespace gloam::death {

// Takes play from the catch to the fail panel. setUp prepares the label before the first frame,
// and catchPlayer sets Die, the flag that the rest of the flow hangs on. While it holds, each GUI
// pass through drawMessage draws the message and starts a failSequence, which waits, clears the
// flag and opens the panel. DeathRules carries what differs between threats: text key, font size,
// hiding, ad and time stop. The lint functions check the scene for the pieces these steps use.
Rect messageRect(int w, int h) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // At 1920 by 1080 this gives x 960 - 50 = 910, y 540 - 25 = 515, width 100 and height 50,
  // centred on the screen. The halving is done in integers, so a width of 1921 also starts from
  // 960.
  return Rect{static_cast<float>(w / 2) - fw / 38.4f, static_cast<float>(h / 2) - fh / 43.2f, fw / 19.2f, fh / 21.6f};
}

void describeStyle(FieldVisitor& v, std::string_view name, GuiStyle& style) {
  // endObject belongs only to an object that was opened, so a refusal leaves before any field.
  if (!v.beginObject(name)) return;
  v.field("fontSize", style.fontSize);
  v.field("font", style.font);
  v.field("textColor", style.textColor);
  v.endObject();
}

void describe(FieldVisitor& v, DeathFlowFields& f) {
  v.field("Die", f.Die);
  v.field("DieNote", f.DieNote);
  describeStyle(v, "LabelGuiStyle", f.LabelGuiStyle);
  v.field("myFont", f.myFont);
  v.field("DeadPanel", f.DeadPanel);
  v.field("SettingButton", f.SettingButton);
  v.field("Controls", f.Controls);
  v.field("CallAds", f.CallAds);
}

// Replaces the described font size, colour, font and DieNote. The size is computed once: a height
// of 1080 with divisor 8 gives 135, and a later change of screen height does not alter it.
void setUp(Behaviour& owner, DeathFlowFields& f, const DeathRules& rules) {
  GuiStyle& s = f.LabelGuiStyle;
  s.fontSize = owner.host().screenHeight / rules.fontDivisor;
  s.textColor = Color{1, 1, 1, 1};
  s.font = f.myFont;
  s.alignment = TextAnchor::MiddleCenter;
  f.DieNote = owner.host().texts.lookUp(rules.messageKey);
}

// Takes the parts one by one rather than as DeathFlowFields, so a threat without that struct can
// use it too.
void catchPlayer(AudioSource* deathSound, bool& die, Entity* settingButton, Entity* controls) {
  switchOn(deathSound);
  die = true;
  if (settingButton) settingButton->setActive(false);
  if (controls) controls->setActive(false);
}

namespace {
void hideSettingsButton(Entity* button, SettingsHide how) {
  if (!button) return;
  if (how == SettingsHide::SetInactive) {
    // Inactive takes the whole entity out; the other way only stops its image and leaves the
    // entity active.
    button->setActive(false);
  } else if (auto* image = button->get<UiImage>()) {
    image->enabled = false;
  }
}
}  // namespace

bool drawMessage(Gui& gui, Behaviour& owner, DeathFlowFields& f, const DeathRules& rules, double waitSeconds) {
  if (!f.Die) return false;
  gui.label(messageRect(gui.screenWidth(), gui.screenHeight()), f.DieNote, f.LabelGuiStyle);
  hideSettingsButton(f.SettingButton, rules.hide);
  // A new sequence in every pass while Die holds; the first to end opens the panel.
  owner.startSequence(failSequence(owner, f, rules, waitSeconds));
  return true;
}

// The rules are taken by value because the sequence outlives the call that starts it; owner and f
// are references and must last until the wait ends.
Sequence failSequence(Behaviour& owner, DeathFlowFields& f, DeathRules rules, double waitSeconds) {
  co_await wait(waitSeconds);
  // With a 3 s wait, passes at 0 s and 0.02 s start sequences due at 3 s and 3.02 s. The first
  // ends the message and so the starting of new ones; the later one still runs the steps below,
  // which therefore have to bear repetition.
  if (f.Die) f.Die = false;
  if (rules.stopsTime) owner.host().time.timeScale = 0;
  openFailPanel(owner, f.DeadPanel, rules.ad, f.CallAds);
}

// The ad comes before the panel, but a missing facade only skips the ad and the panel still opens.
void openFailPanel(Behaviour& owner, Entity* deadPanel, FailAd ad, TumReklamlarınKombini* ads) {
  Host& host = owner.host();
  const std::string caller = ownerName(owner);
  if (ad == FailAd::ShowBanner) {
    if (auto* facade = adsFor(host, ads, caller, "ShowBanner")) facade->ShowBanner();
  } else if (ad == FailAd::ShowInterstitial) {
    if (auto* facade = adsFor(host, ads, caller, "ShowInterstitial")) facade->ShowInterstitial();
  }
  if (deadPanel)
    deadPanel->setActive(true);
  else
    host.log.warn(caller + ": DeadPanel is not set; no fail panel opens");
  // Captioned in the step that shows the panel, so it is never drawn without them.
  setCaptionByName(host, RetryCaptionEntity, RetryKey, caller);
  setCaptionByName(host, BackCaptionEntity, BackKey, caller);
}

namespace {
// Counts the entity itself and its whole subtree: a plain panel with one direct button and another
// inside a group gives 0 + 1 + 1 = 2.
int buttonsUnder(const Entity& e) {
  int n = e.get<UiButton>() ? 1 : 0;
  for (const Entity* c : e.children()) n += buttonsUnder(*c);
  return n;
}
// Looks at the panel entity alone, not at its children.
bool stopsTime(const Entity& panel) { return panel.get<DeadMenuTimeStop>() != nullptr; }
}  // namespace

void lintPanel(LintReport& report, const Part& part, const Entity* deadPanel) {
  if (!deadPanel) {
    report.error(part, "DeadPanel is unset: the fail panel never opens");
    // The checks below dereference the panel, so an unset one ends here, before the captions and
    // text keys are looked at.
    return;
  }
  if (deadPanel->activeSelf()) report.warning(part, "DeadPanel '" + deadPanel->name + "' is active during play");
  if (buttonsUnder(*deadPanel) < 2)
    report.error(part,
                 "DeadPanel '" + deadPanel->name + "' has fewer than two buttons: no retry and main-menu way out");
  for (std::string_view name : {RetryCaptionEntity, BackCaptionEntity}) {
    const Entity* caption = part.scene().find(name, true);
    if (!caption || !caption->get<UiText>())
      report.error(part,
                   "no entity '" + std::string(name) + "' with a UI text: the fail panel's button has no caption");
  }
  report.textKey(part, RetryKey);
  report.textKey(part, BackKey);
}

void lint(LintReport& report, const Part& part, const DeathFlowFields& f, const DeathRules& rules) {
  lintPanel(report, part, f.DeadPanel);
  // Without the panel's time stop a threat still within reach would strike again.
  if (f.DeadPanel && !rules.stopsTime && !stopsTime(*f.DeadPanel))
    report.warning(part, "DeadPanel '" + f.DeadPanel->name + "' carries no DeadMenuTimeStop: time runs on behind it");
  if (!f.SettingButton) report.warning(part, "SettingButton is unset: the settings button stays during the death");
  if (rules.ad != FailAd::None && !f.CallAds) report.warning(part, "CallAds is unset: the fail panel shows no ad");
  report.textKey(part, rules.messageKey);
}

}  // namespace gloam::death
