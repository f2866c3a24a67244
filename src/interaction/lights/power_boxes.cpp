// The two power-box classes and their shared switch counters.
#include "interaction/lights/power_boxes.h"

#include "core/progress.h"
#include "host/audio/audio.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "host/ui/ui.h"
#include "interaction/collectibles/object_counter_text.h"
#include "kit/own_parts.h"
#include "menus/chapter_end/chapter_end_panel.h"
#include "story/notes/panel_time_stop.h"
#include "story/subtitles/counted_subtitle.h"

namespace gloam {

// Turns taps on power boxes into a count of thrown switches, and the last switch into a chapter
// end. IsigiAc reads the class's static counter, which the pick-up ray has already raised, so the
// count includes the box being tapped. Each tapped box then loses a collision shape, which keeps
// it from being counted twice. The two classes have separate counters and separate endings: one
// records a chapter exit, the other opens an end panel. ElektirikKutulariAna rewrites the count
// text each frame, while ElektirikKutusuYavru writes it only at its start and on a tap.
void ElektirikKutulariAna::describe(FieldVisitor& v) {
  v.field("GerekliSalterSayisi", GerekliSalterSayisi);
  v.field("SesKaynagi", SesKaynagi);
  v.field("Sesler", Sesler);
  v.field("LevelSelectButtonIndex", LevelSelectButtonIndex);
  v.field("SplashScreen", SplashScreen);
  v.field("AdetliMi", AdetliMi);
  v.field("AdetliAltyazi", AdetliAltyazi);
}

void ElektirikKutulariAna::onStart() {
  SesKaynagi = entity().get<AudioSource>();
  // The counter is static and outlives the boxes, so without this reset a replayed chapter would
  // begin with the old count. Any box that starts later also sets the shared count back to 0.
  AcilanSalterSayisi = 0;
}

void ElektirikKutulariAna::IsigiAc() {
  // With 3 switches required, the taps arrive here with counts 1, 2 and 3: the first two go on
  // below, the third ends the chapter. With 0 required, the first tap already ends it.
  if (AcilanSalterSayisi >= GerekliSalterSayisi) {
    endChapter();
    return;
  }
  removeOwnBoxShape(entity());  // no further taps reach this box
  if (auto* outline = entity().get<OutlineHighlight>()) outline->enabled = false;
  playListedClip(*this, SesKaynagi, Sesler, 0, "switch");
  // Reached only by switches before the last one, since the ending branch has returned by now.
  if (AdetliMi && AdetliAltyazi) AdetliAltyazi->AdetArttır();
}

void ElektirikKutulariAna::endChapter() {
  // The ending tap skips clip 0, because IsigiAc returns before playing it.
  playListedClip(*this, SesKaynagi, Sesler, 1, "last switch");
  removeOwnCollisionShape(entity());
  host().time.timeScale = 0;
  progress::recordChapterExit(host(), LevelSelectButtonIndex, SplashScreen);
}

// At the end the text keeps the last count written below the required number.
void ElektirikKutulariAna::onFrame() {
  if (AcilanSalterSayisi < GerekliSalterSayisi)
    writeObjectCounterText(scene(), countText(AcilanSalterSayisi, GerekliSalterSayisi));
}

void ElektirikKutulariAna::lint(LintReport& report) const {
  if (!SplashScreen) report.error(*this, "SplashScreen is unset: the last switch loads nothing");
  // The order of the purposes must match the indices 0 and 1 that IsigiAc and endChapter play.
  lintClips(report, *this, Sesler, {"switch", "last switch"});
  if (!entity().get<AudioSource>()) report.warning(*this, "the entity has no audio source: the switches are silent");
  if (AdetliMi && !AdetliAltyazi)
    report.warning(*this, "AdetliMi is set but AdetliAltyazi is unset: no counted subtitle");
  if (!scene().find(kObjectCounterEntity, true))
    report.warning(*this, "the scene has no \"ObjeToplamUI\": no switch count shown");
}

void ElektirikKutusuYavru::describe(FieldVisitor& v) {
  v.field("GerekliSalterSayisi", GerekliSalterSayisi);
  v.field("SesKaynagi", SesKaynagi);
  v.field("SpotLight", SpotLight);
  v.field("SettingButton", SettingButton);
  v.field("BitisButtonlariPanel", BitisButtonlariPanel);
  v.field("DevamButtonu", DevamButtonu);
  v.field("LevelSelectButtonIndex", LevelSelectButtonIndex);
}

void ElektirikKutusuYavru::onStart() {
  SesKaynagi = entity().get<AudioSource>();
  AcilanSalterSayisi = 0;
  // This class has no per-frame step, so the starting text, 0 of the required number, has to be
  // written here.
  writeObjectCounterText(scene(), countText(0, GerekliSalterSayisi));
}

void ElektirikKutusuYavru::IsigiAc() {
  removeOwnBoxShape(entity());
  if (SesKaynagi)
    SesKaynagi->play();
  else
    warnOnce(*this, warned_, "no audio source of its own; the switch is silent");
  if (SpotLight) SpotLight->setActive(true);
  // An exact match opens the panel once, on the tap that reaches the number: with 4 required,
  // count 4 opens it and a count of 5 would not.
  if (GerekliSalterSayisi == AcilanSalterSayisi) openEndPanel();
  // Equality is included so that the full count appears behind the panel, such as 4 of 4; a count
  // beyond the required number leaves the text alone.
  if (GerekliSalterSayisi >= AcilanSalterSayisi)
    writeObjectCounterText(scene(), countText(AcilanSalterSayisi, GerekliSalterSayisi));
}

// A nightmare chapter won: the panel opens with its continue button usable, and the
// nightmare key is raised to the chapter number whatever the scene (no save flag).
void ElektirikKutusuYavru::openEndPanel() {
  // The three lookups here replace whatever the scene data put into these fields.
  SettingButton = findSettingsToggle(*this);
  bool warnedSettings = false, warnedPanel = false, warnedContinue = false;  // each lookup warns once
  setPauseControlInteractable(*this, SettingButton, false, warnedSettings);
  BitisButtonlariPanel = findChapterEndPanel(*this, warnedPanel);
  if (BitisButtonlariPanel) BitisButtonlariPanel->setActive(true);
  DevamButtonu = findContinueButton(*this, warnedContinue);
  if (DevamButtonu) DevamButtonu->interactable = true;
  host().time.timeScale = 0;
  progress::raiseKey(host(), keys::KabusCurrentLevel, LevelSelectButtonIndex);
}

void ElektirikKutusuYavru::lint(LintReport& report) const {
  lintOwnClip(report, *this, "switch");
  if (!SpotLight) report.warning(*this, "SpotLight is unset: the box lights nothing");
  if (!scene().find(kObjectCounterEntity, true))
    report.warning(*this, "the scene has no \"ObjeToplamUI\": no switch count shown");
  lintChapterEndPanel(report, *this, true);
}

}  // namespace gloam
