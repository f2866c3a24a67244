// The notes panel, the chapter start message and the special note panel.
#include "story/notes/message_panels.h"

#include <string>

#include "ads/ad_facade.h"
#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "host/ui/ui.h"
#include "kit/captions.h"
#include "kit/own_parts.h"
#include "story/notes/panel_time_stop.h"
#include "story/scripted/scene_checks.h"

namespace gloam {

namespace {
// Fills panel texts from the text catalogue and opens and closes panels that stop time. Opening
// and closing go through beginPanelOpen, beginPanelClose and endPanelClose, which are handed the
// open flag, the banner part and the settings toggle; when a begin step returns false, the panel
// is left as it was. NotlarKontrol switches one entity per note, while the two canvas panels
// switch the canvas on their own entity. Those two find the toggle and set their captions in
// onLoad, and CanvasMessagePanel::onStart uses that toggle, so onLoad has to run first.
constexpr std::string_view kOkKey = "Ok_Note";

// A count of zero reports nothing, so callers can pass the result of countNulls without testing
// it.
void lintNoNulls(LintReport& report, const Part& part, std::string_view field, std::size_t nulls) {
  if (nulls) report.error(part, std::string(field) + " has " + std::to_string(nulls) + " unset element(s)");
}

template <class T>
std::size_t countNulls(const std::vector<T*>& list) {
  std::size_t n = 0;
  // The comparison adds 1 for a null and 0 otherwise: a list of four with two unset elements gives
  // 2.
  for (auto* p : list) n += p == nullptr;
  return n;
}
}  // namespace

// --- NotlarKontrol ---

void NotlarKontrol::describe(FieldVisitor& v) {
  v.field("MesajButtons", MesajButtons);
  v.field("NotlarObject", NotlarObject);
  v.field("NotlarText", NotlarText);
  v.field("OkeyTexts", OkeyTexts);
  v.field("SettingButton", SettingButton);
  v.field("OyunİciNotlarBaslangicSeriNo", OyunİciNotlarBaslangicSeriNo);
  v.field("BolumBaslangicMesajıKodu", BolumBaslangicMesajıKodu);
  v.field("Reklamlar", Reklamlar);
  v.field("Acik", Acik);
}

// Serial 7 gives "OyunİciNotlar7". Both onStart and lint build their keys here, so the check
// covers the same keys the panel looks up.
std::string NotlarKontrol::noteKey(int serial) { return "OyunİciNotlar" + std::to_string(serial); }

void NotlarKontrol::onStart() {
  SettingButton = findSettingsToggle(*this);
  // Entries start locked, whatever the scene has set; NotuAc unlocks them one at a time.
  for (UiButton* b : MesajButtons)
    if (b) b->interactable = false;
  const std::string caller = ownerName(*this);
  for (UiText* t : OkeyTexts) setCaption(host(), t, kOkKey, caller);
  for (UiText* t : NotlarText) {
    // Counts up before building the key: starting from 3 with two texts, the keys end in 4 and 5
    // and the field is left at 5. The step does not depend on the element, so an unset text still
    // uses up its number and the later ones keep their keys.
    ++OyunİciNotlarBaslangicSeriNo;
    BolumBaslangicMesajıKodu = noteKey(OyunİciNotlarBaslangicSeriNo);
    setCaption(host(), t, BolumBaslangicMesajıKodu, caller);
  }
}

// The panel entity of entry `value`; out of range or unset is a warning and nothing happens,
// so a bad binding never stops time with nothing on screen.
Entity* NotlarKontrol::notePanel(int value, const char* step) {
  if (value >= 0 && static_cast<std::size_t>(value) < NotlarObject.size() && NotlarObject[value])
    return NotlarObject[value];
  host().log.warn(ownerName(*this) + ": NotlarObject has no panel " + std::to_string(value) + "; " + step + " skipped");
  return nullptr;
}

// The panel is looked up before beginPanelOpen, and the short-circuit keeps that step from running
// when there is nothing to show. One Acik flag serves all the notes.
void NotlarKontrol::BaslangicMesajiniAc(int value) {
  Entity* panel = notePanel(value, "opening");
  if (!panel || !beginPanelOpen(*this, {Acik, Reklamlar, SettingButton})) return;
  panel->setActive(true);
}

// Nothing records which note is open, so the caller must pass the value it opened with; another
// valid value would hide a different panel. The panel is hidden between the begin and end steps.
void NotlarKontrol::BaslangicMesajiniKapat(int value) {
  Entity* panel = notePanel(value, "closing");
  if (!panel || !beginPanelClose(*this, {Acik, Reklamlar, SettingButton})) return;
  panel->setActive(false);
  endPanelClose({Acik, Reklamlar, SettingButton});
}

// Index is a position in MesajButtons, not a note's serial number; a negative, too large or unset
// entry is logged and changes nothing.
void NotlarKontrol::NotuAc(int Index) {
  if (Index >= 0 && static_cast<std::size_t>(Index) < MesajButtons.size() && MesajButtons[Index]) {
    MesajButtons[Index]->interactable = true;
    return;
  }
  host().log.warn(ownerName(*this) + ": MesajButtons has no button " + std::to_string(Index) + " to unlock");
}

void NotlarKontrol::lint(LintReport& report) const {
  lintNamedEntity(report, *this, "SettingsButton", "the settings toggle made not interactable while a note is open");
  lintNoNulls(report, *this, "MesajButtons", countNulls(MesajButtons));
  lintNoNulls(report, *this, "NotlarObject", countNulls(NotlarObject));
  lintNoNulls(report, *this, "NotlarText", countNulls(NotlarText));
  lintNoNulls(report, *this, "OkeyTexts", countNulls(OkeyTexts));
  if (!OkeyTexts.empty()) report.textKey(*this, kOkKey);
  // Mirrors the numbering in onStart without changing the field: the first text uses the stored
  // number plus 1.
  for (std::size_t i = 0; i < NotlarText.size(); ++i)
    report.textKey(*this, noteKey(OyunİciNotlarBaslangicSeriNo + 1 + static_cast<int>(i)));
  for (Entity* panel : NotlarObject)
    if (panel && panel->activeSelf())
      report.warning(*this, "note panel '" + panel->name + "' is active in the scene: it shows before it is opened");
  lintSet(report, *this, Reklamlar, "Reklamlar", "no banner while a note is open", false);
}

// --- BolumMesajıKontrol, OzelNotPaneli ---

void CanvasMessagePanel::onStart() {
  // With GecikmeVar set, the panel waits for BaslangicMesajiniAc and time runs on.
  if (GecikmeVar) return;
  // Open from the start: the canvas is authored enabled, and no banner is asked for.
  Acik = true;
  if (SettingButton) SettingButton->interactable = false;
  // Stops clocks that run on scaled time, such as the narration's, until the panel is closed.
  host().time.timeScale = 0;
}

// The canvas is shown only after beginPanelOpen agrees, so a refused call leaves the screen
// unchanged.
void CanvasMessagePanel::BaslangicMesajiniAc() {
  if (!beginPanelOpen(*this, {Acik, Reklamlar, SettingButton})) return;
  setOwnCanvas(*this, true);
}

// Serves both a panel open from the start and one opened later. The canvas is hidden before
// endPanelClose finishes the close.
void CanvasMessagePanel::BaslangicMesajiniKapat() {
  if (!beginPanelClose(*this, {Acik, Reklamlar, SettingButton})) return;
  setOwnCanvas(*this, false);
  endPanelClose({Acik, Reklamlar, SettingButton});
}

// The canvas's authored state must be the opposite of GecikmeVar: enabled when the panel is open
// from the start, disabled when it opens on call. The first mismatch is an error because time
// would stop with nothing visible; the second is a warning.
void CanvasMessagePanel::lintPanel(LintReport& report) const {
  lintNamedEntity(report, *this, "SettingsButton", "the settings toggle made not interactable while the panel is open");
  const auto* canvas = entity().get<Canvas>();
  if (!canvas)
    report.error(*this, "no canvas on its entity: the panel can neither show nor hide");
  else if (!GecikmeVar && !canvas->enabled)
    report.error(*this,
                 "GecikmeVar is false, so the panel is open from the start, but its canvas is disabled: time stops "
                 "with nothing on screen");
  else if (GecikmeVar && canvas->enabled)
    report.warning(*this, "GecikmeVar is set but the canvas is enabled: the panel shows before it is opened");
  lintSet(report, *this, Reklamlar, "Reklamlar", "no banner while the panel is open", false);
}

void BolumMesajıKontrol::describe(FieldVisitor& v) {
  v.field("SettingButton", SettingButton);
  v.field("BolumBaslangicMesajıText", BolumBaslangicMesajıText);
  v.field("BolumMesajıText", BolumMesajıText);
  v.field("BolumBaslangicMesajıNumarasi", BolumBaslangicMesajıNumarasi);
  v.field("BolumBaslangicMesajıKodu", BolumBaslangicMesajıKodu);
  v.field("Reklamlar", Reklamlar);
  v.field("Acik", Acik);
  v.field("GecikmeVar", GecikmeVar);
}

// Scene index 4 gives "BolumBaslangicMesajı4"; onLoad and lint share this so that they agree on
// the key.
std::string BolumMesajıKontrol::messageKey(int sceneIndex) {
  return "BolumBaslangicMesajı" + std::to_string(sceneIndex);
}

// The chapter text follows the index of the loaded scene, so a number stored in the scene for
// BolumBaslangicMesajıNumarasi is overwritten.
void BolumMesajıKontrol::onLoad() {
  SettingButton = findSettingsToggle(*this);
  const std::string caller = ownerName(*this);
  setCaption(host(), BolumMesajıText, kOkKey, caller);
  BolumBaslangicMesajıNumarasi = scene().buildIndex();
  BolumBaslangicMesajıKodu = messageKey(BolumBaslangicMesajıNumarasi);
  setCaption(host(), BolumBaslangicMesajıText, BolumBaslangicMesajıKodu, caller);
}

void BolumMesajıKontrol::lint(LintReport& report) const {
  lintPanel(report);
  lintSet(report, *this, BolumBaslangicMesajıText, "BolumBaslangicMesajıText", "the chapter message is not shown");
  lintSet(report, *this, BolumMesajıText, "BolumMesajıText", "the OK caption is not shown", false);
  if (BolumMesajıText) report.textKey(*this, kOkKey);
  // A negative index gives no usable number for the key, so the key check is left out and a
  // warning takes its place.
  if (scene().buildIndex() < 0)
    report.warning(*this,
                   "the scene is not in the build list: its chapter message key follows the index it is loaded with");
  else
    report.textKey(*this, messageKey(scene().buildIndex()));
}

void OzelNotPaneli::describe(FieldVisitor& v) {
  v.field("SettingButton", SettingButton);
  v.field("Reklamlar", Reklamlar);
  v.field("Acik", Acik);
  v.field("GecikmeVar", GecikmeVar);
  v.field("BolumNoteString", BolumNoteString);
  v.field("BolumBaslangicMesajıText", BolumBaslangicMesajıText);
  v.field("BolumMesajıOkText", BolumMesajıOkText);
}

// Unlike the chapter message, the key comes from BolumNoteString as set in the scene, so moving
// the scene in the build list does not change the note.
void OzelNotPaneli::onLoad() {
  SettingButton = findSettingsToggle(*this);
  const std::string caller = ownerName(*this);
  setCaption(host(), BolumBaslangicMesajıText, BolumNoteString, caller);
  setCaption(host(), BolumMesajıOkText, kOkKey, caller);
}

void OzelNotPaneli::lint(LintReport& report) const {
  lintPanel(report);
  lintSet(report, *this, BolumBaslangicMesajıText, "BolumBaslangicMesajıText", "the note is not shown");
  lintSet(report, *this, BolumMesajıOkText, "BolumMesajıOkText", "the OK caption is not shown", false);
  if (BolumMesajıOkText) report.textKey(*this, kOkKey);
  // An empty key is reported as an error here and is not passed on to the catalogue check.
  if (BolumNoteString.empty())
    report.error(*this, "BolumNoteString holds no text key");
  else
    report.textKey(*this, BolumNoteString);
}

}  // namespace gloam
