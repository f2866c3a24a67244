// Timed list narration. The per-frame step starts exactly one hide sequence per line; the
// next line can start in the frame after it ends, and not before its own start time.
#include "story/narration/timed_narration.h"

#include <algorithm>

#include "host/content/lint_report.h"
#include "host/gui/gui.h"
#include "host/host.h"
#include "host/scene/scene.h"
#include "story/scripted/scene_checks.h"

namespace gloam {

// --- TimedNarration ---

void TimedNarration::describe(FieldVisitor& v) {
  v.field("myFont", myFont);
  v.field("Time_", Time_);
  v.field("AltyaziList", AltyaziList);
  v.field("AltyaziZamanlama", AltyaziZamanlama);
  v.field("AltyaziGosterimSure", AltyaziGosterimSure);
  v.field("AltyaziGoster", AltyaziGoster);
  v.field("GosterilecekAltYazi", GosterilecekAltYazi);
  v.field("LoadedLevel", LoadedLevel);
  v.field("Sira", Sira);
}

// LoadedLevel has to be set before AltyazilariSec runs, since the lines are picked by that field.
// The call is virtual, which lets Altyazilar wrap its language switch around the same fill.
void TimedNarration::onStart() {
  LoadedLevel = scene().buildIndex();
  AltyazilariSec(0);
}

void TimedNarration::AltyazilariSec(int) { fill(linesFor(LoadedLevel)); }

// Stores the looked-up text and not the key, so the lines keep the language that was current
// during this call. A repeated call replaces the lists but leaves Time_ and Sira alone, so
// playback goes on from the same position.
void TimedNarration::fill(std::span<const NarrationLine> table) {
  AltyaziList.clear();
  AltyaziZamanlama.clear();
  AltyaziGosterimSure.clear();
  for (const NarrationLine& line : table) {
    AltyaziList.push_back(host().texts.lookUp(line.key));
    AltyaziZamanlama.push_back(line.start);
    AltyaziGosterimSure.push_back(line.shown);
  }
}

void TimedNarration::onFrame() {
  Time_ += host().time.frameTime;
  // The three lists are filled together; the shortest bounds them should the scene change one.
  const std::size_t count = std::min({AltyaziList.size(), AltyaziZamanlama.size(), AltyaziGosterimSure.size()});
  if (Sira < 0 || static_cast<std::size_t>(Sira) >= count) return;
  // With starts 2 and 4 and 5 s on screen, the first line runs from 2 to about 7; the second is
  // due at 4, but the raised flag holds it back until the first is hidden.
  if (Time_ < AltyaziZamanlama[Sira] || AltyaziGoster) return;
  GosterilecekAltYazi = AltyaziList[Sira];
  // Raised in the same frame as the sequence starts; otherwise the next frame would pass the test
  // above and start a second sequence for this line.
  AltyaziGoster = true;
  startSequence(Delay(AltyaziGosterimSure[Sira]));
}

// Sira advances and the flag drops with no wait between them, so the next onFrame sees the new
// index and does not repeat the line. After the last line Sira equals the list size and onFrame
// returns early.
Sequence TimedNarration::Delay(float Value) {
  co_await wait(Value);
  ++Sira;
  AltyaziGoster = false;
}

void TimedNarration::onGui(Gui& gui) {
  applySubtitleStyle(gui, myFont);
  if (AltyaziGoster) drawSubtitle(gui, GosterilecekAltYazi, rect());
}

void TimedNarration::lint(LintReport& report) const {
  // Asks the scene for its index because LoadedLevel is not filled until onStart.
  const auto table = linesFor(scene().buildIndex());
  if (table.empty())
    report.warning(*this,
                   "no narration lines for scene index " + std::to_string(scene().buildIndex()) + ": it shows nothing");
  for (const NarrationLine& line : table) report.textKey(*this, line.key);
}

// --- Altyazilar ---

void Altyazilar::AltyazilariSec(int Index) {
  // Kept as a separate string, because the current language changes before this value is needed
  // again.
  const std::string language = host().texts.currentLanguage();
  if (LoadedLevel != kDepictionSceneIndex || language == "TR") {
    TimedNarration::AltyazilariSec(Index);
    return;
  }
  // The lookups happen while English is current, and the stored strings stay English after the
  // switch back, so the player's language is restored for later lookups.
  host().texts.switchLanguage("EN");
  TimedNarration::AltyazilariSec(Index);
  host().texts.switchLanguage(language);
}

// --- AltyazilarZemin ---

void AltyazilarZemin::describe(FieldVisitor& v) {
  TimedNarration::describe(v);
  v.field("AltyaziTetikliList", AltyaziTetikliList);
  v.field("IlkNotTrigger", IlkNotTrigger);
  v.field("BilgisayarTrigger", BilgisayarTrigger);
}

void AltyazilarZemin::onStart() {
  AltyaziTetikliList = {host().texts.lookUp("Subtitle9"), host().texts.lookUp("Subtitle10")};
  TimedNarration::onStart();
}

// Delay2 just lowers the flag after the wait, so a caller that starts it directly must raise
// IlkNotTrigger itself, as AltyazilarZeminTetik1 does.
void AltyazilarZemin::IlkNotuAc() {
  IlkNotTrigger = true;
  startSequence(Delay2(5));
}

void AltyazilarZemin::BilgisayarNotuAc() { startSequence(Delay3(18)); }

Sequence AltyazilarZemin::Delay2(float Value) {
  co_await wait(Value);
  IlkNotTrigger = false;
}

// Waits out the lead time, then leaves the display time to Delay4: asked for at 0 with a value of
// 18, the line shows from 18 to 23.
Sequence AltyazilarZemin::Delay3(float Value) {
  co_await wait(Value);
  BilgisayarTrigger = true;
  startSequence(Delay4(5));
}

Sequence AltyazilarZemin::Delay4(float Value) {
  co_await wait(Value);
  BilgisayarTrigger = false;
}

void AltyazilarZemin::onGui(Gui& gui) {
  TimedNarration::onGui(gui);
  // Lines active at once share the subtitle rectangle: the latest shows.
  if (IlkNotTrigger && !AltyaziTetikliList.empty()) {
    gui.depth = 0;
    drawSubtitle(gui, AltyaziTetikliList[0]);
  }
  if (BilgisayarTrigger && AltyaziTetikliList.size() > 1) drawSubtitle(gui, AltyaziTetikliList[1]);
}

void AltyazilarZemin::lint(LintReport& report) const {
  TimedNarration::lint(report);
  report.textKey(*this, "Subtitle9");
  report.textKey(*this, "Subtitle10");
}

// --- AltyazilarZeminTetik1 ---

void AltyazilarZeminTetik1::describe(FieldVisitor& v) { v.field("Altyazi", Altyazi); }

void AltyazilarZeminTetik1::onBodyEntered(Entity&) {
  // An unset target returns before the destroy, so the volume stays in the scene.
  if (!required(*this, Altyazi, "Altyazi", "the first-note line")) return;
  // The hide sequence belongs to the narration, which outlives this trigger's entity.
  Altyazi->IlkNotTrigger = true;
  Altyazi->startSequence(Altyazi->Delay2(5));
  scene().destroy(entity());
}

void AltyazilarZeminTetik1::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintSet(report, *this, Altyazi, "Altyazi", "the first-note line is never released");
}

}  // namespace gloam
