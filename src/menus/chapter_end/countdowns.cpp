// The two chapter countdowns and their clock text.
#include "menus/chapter_end/countdowns.h"

#include <cmath>
#include <cstdio>

#include "core/progress.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/ui/ui.h"
#include "kit/captions.h"
#include "kit/own_parts.h"
#include "menus/chapter_end/chapter_end_panel.h"
#include "story/notes/panel_time_stop.h"

namespace gloam {

// Counts a chapter's remaining time down and carries out its ending. Both behaviours subtract the
// frame time, format the rest with clockText and write it through showOn. GerisayimBolumBitis then
// calls BolumGec to record the exit, while ZamanBolumYoneticisi opens the panel, stops time and
// locks the pause control. No finished flag exists, so every step of an ending must tolerate being
// repeated.
std::string clockText(float seconds) {
  // Written as a negated test so that NaN also becomes 0; a plain "<= 0" would let it through.
  if (!(seconds > 0)) seconds = 0;  // a frame past the end shows 00:00, never a negative clock
  const int minutes = static_cast<int>(std::floor(seconds / 60));
  // Rounding down keeps the seconds below 60: 59.9 shows as 00:59, not 00:60.
  const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
  char out[24];
  // The two digits are a minimum, so 6000 seconds give "100:00".
  std::snprintf(out, sizeof out, "%02d:%02d", minutes, rest);
  return out;
}

namespace {
void showOn(Behaviour& who, UiText* text, const std::string& value, bool& warned) {
  if (text)
    text->text = value;
  else
    warnOnce(who, warned, "GeriSayimText is unset; the clock is not shown");
}
}  // namespace

void GerisayimBolumBitis::describe(FieldVisitor& v) {
  v.field("BolumZamanSiniri", BolumZamanSiniri);
  v.field("GeriSayimText", GeriSayimText);
  v.field("LevelSelectButtonIndex", LevelSelectButtonIndex);
  v.field("SplashScreen", SplashScreen);
  v.field("PatrolHilde", PatrolHilde);
  v.field("BitisButtonlariPanel", BitisButtonlariPanel);
  v.field("DevamButtonu", DevamButtonu);
  v.field("SettingButton", SettingButton);
}

void GerisayimBolumBitis::onFrame() {
  // Time is subtracted before the test, so 1.0 second left and a frame of 0.2 end the chapter in
  // this same frame.
  BolumZamanSiniri -= host().time.frameTime;
  if (BolumZamanSiniri > kEndsAt) {
    showOn(*this, GeriSayimText, clockText(BolumZamanSiniri), warnedText_);
    return;
  }
  showOn(*this, GeriSayimText, "", warnedText_);
  BolumGec();
}

// Runs again in every later frame: the same progress is rewritten and the splash stays up,
// and its loading starts only once.
void GerisayimBolumBitis::BolumGec() {
  if (PatrolHilde)
    PatrolHilde->setActive(false);
  else
    warnOnce(*this, warnedPatrol_, "PatrolHilde is unset; no patrol to remove");
  progress::recordChapterExitWithoutSave(host(), LevelSelectButtonIndex, SplashScreen);
}

void GerisayimBolumBitis::lint(LintReport& report) const {
  if (!SplashScreen) report.error(*this, "SplashScreen is unset: the end of the time loads nothing");
  if (!GeriSayimText) report.warning(*this, "GeriSayimText is unset: the clock is not shown");
}

void ZamanBolumYoneticisi::describe(FieldVisitor& v) {
  v.field("BolumZamanSiniri", BolumZamanSiniri);
  v.field("GeriSayimText", GeriSayimText);
  v.field("SettingButton", SettingButton);
  v.field("BitisButonlariPanel", BitisButonlariPanel);
  v.field("GeriSayimVarMi", GeriSayimVarMi);
}

void ZamanBolumYoneticisi::show(const std::string& text) { showOn(*this, GeriSayimText, text, warnedText_); }

void ZamanBolumYoneticisi::onStart() {
  // Shows the plain number first; the countdown in onFrame replaces it with the clock form.
  if (GeriSayimVarMi == 0) show(formatNumber(BolumZamanSiniri));
  SettingButton = findSettingsToggle(*this);
}

// Once the time is up the panel opens and time stops again in every frame (only when the panel
// is there).
void ZamanBolumYoneticisi::onFrame() {
  if (GeriSayimVarMi != 0) return;
  if (BolumZamanSiniri > kEndsAt) {
    BolumZamanSiniri -= host().time.frameTime;
    show(clockText(BolumZamanSiniri));
    return;
  }
  // Without its panel the time-up is only logged: stopping time and locking the pause control
  // with nothing on screen to leave by would leave the player stuck.
  BitisButonlariPanel = findChapterEndPanel(*this, warnedPanel_);
  if (!BitisButonlariPanel) return;
  BitisButonlariPanel->setActive(true);
  host().time.timeScale = 0;
  setPauseControlInteractable(*this, SettingButton, false, warnedSettings_);
}

void ZamanBolumYoneticisi::MevcutBolumIndexGuncelle() {
  if (Entity* panel = findChapterEndPanel(*this, warnedPanel_)) panel->setActive(false);
}

void ZamanBolumYoneticisi::lint(LintReport& report) const {
  // With the countdown off, onFrame uses neither the text nor the panel, so nothing needs
  // checking.
  if (GeriSayimVarMi != 0) return;
  if (!GeriSayimText) report.warning(*this, "GeriSayimText is unset: the clock is not shown");
  lintChapterEndPanel(report, *this, false);
}

}  // namespace gloam
