// The one-shot subtitle triggers. Each GUI pass that draws a line starts its hide
// sequence anew (several passes run per frame); the first one to end hides the line.
#include "story/subtitles/subtitle_triggers.h"

#include "host/content/lint_report.h"
#include "host/gui/gui.h"
#include "host/host.h"
#include "host/physics/physics.h"
#include "kit/own_parts.h"
#include "kit/subtitle_style.h"
#include "story/subtitles/counted_subtitle.h"

namespace gloam {

namespace {
// Entering removes the entity's first collision shape, so that must be its trigger volume.
void lintTriggerVolume(LintReport& report, const Behaviour& b) {
  auto* shape = b.entity().get<CollisionShape>();
  if (!shape)
    report.error(b, "no collision shape on its entity: no body can enter, the line never shows");
  else if (!shape->isTrigger)
    report.error(b, "the entity's first collision shape is solid: an entry removes it instead of the trigger volume");
}

// Separates two mistakes: an empty key is reported under the name of its field, while a filled one
// goes to the report's own key check.
void lintKey(LintReport& report, const Behaviour& b, std::string_view field, const std::string& key) {
  if (key.empty())
    report.error(b, std::string(field) + " holds no text key");
  else
    report.textKey(b, key);
}
}  // namespace

// --- AltyaziTrigger, AnahtarBulunmaAltyaziTetik ---

void FixedLineTrigger::describe(FieldVisitor& v) {
  v.field("TriggerEnter", TriggerEnter);
  v.field("TriggerNote", TriggerNote);
  v.field("myFont", myFont);
}

// The key comes from the derived class through textKey(), so whatever TriggerNote held before is
// overwritten and never drawn.
void FixedLineTrigger::onStart() { TriggerNote = host().texts.lookUp(textKey()); }

void FixedLineTrigger::onBodyEntered(Entity&) {
  TriggerEnter = true;
  removeOwnTriggerVolume(entity());  // fires once per scene load
}

void FixedLineTrigger::onGui(Gui& gui) {
  // Runs before the flag check, so myFont enters the skin even while no line shows, and labels
  // drawn later with the fontless style inherit it.
  applySubtitleStyle(gui, myFont);
  if (!TriggerEnter) return;
  drawSubtitle(gui, TriggerNote);
  startSequence(Delay(5));
}

// Sequences started by later passes end after the first one and clear a flag that is already
// false.
Sequence FixedLineTrigger::Delay(float Value) {
  co_await wait(Value);
  TriggerEnter = false;
}

void FixedLineTrigger::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  report.textKey(*this, textKey());
}

// --- GenelAltyaziTetik ---

void GenelAltyaziTetik::describe(FieldVisitor& v) {
  v.field("AltyaziMesajiString", AltyaziMesajiString);
  v.field("AltyaziMesajı", AltyaziMesajı);
  v.field("TriggerEnter", TriggerEnter);
  v.field("AdetliMi", AdetliMi);
  v.field("AdetliAltyazi", AdetliAltyazi);
}

void GenelAltyaziTetik::onStart() { AltyaziMesajı = host().texts.lookUp(AltyaziMesajiString); }

void GenelAltyaziTetik::onBodyEntered(Entity&) {
  if (AdetliMi && AdetliAltyazi)
    AdetliAltyazi->AdetArttır();
  else
    TriggerEnter = true;
  removeOwnTriggerVolume(entity());  // fires once per scene load
}

void GenelAltyaziTetik::onGui(Gui& gui) {
  applySubtitleStyle(gui);
  if (!TriggerEnter) return;
  drawSubtitle(gui, AltyaziMesajı);
  startSequence(Delay(3));
}

Sequence GenelAltyaziTetik::Delay(float Value) {
  co_await wait(Value);
  TriggerEnter = false;
}

void GenelAltyaziTetik::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  if (AdetliMi && !AdetliAltyazi)
    report.warning(*this, "AdetliMi is set but AdetliAltyazi is not: it shows its own line");
  if (AdetliMi && AdetliAltyazi) return;  // reports instead of showing its own line
  lintKey(report, *this, "AltyaziMesajiString", AltyaziMesajiString);
}

// --- GecikmeliAltyazi ---

void GecikmeliAltyazi::describe(FieldVisitor& v) {
  v.field("TriggerEnter", TriggerEnter);
  v.field("TriggerNote", TriggerNote);
  v.field("TriggerSira", TriggerSira);
}

// The same field holds the key before this line and the text after it. A second run would look up
// the text as if it were a key, and lint below expects the state before it.
void GecikmeliAltyazi::onStart() { TriggerNote = host().texts.lookUp(TriggerNote); }

void GecikmeliAltyazi::onBodyEntered(Entity&) {
  removeOwnTriggerVolume(entity());  // fires once per scene load
  startSequence(Delay1(2));
}

void GecikmeliAltyazi::onGui(Gui& gui) {
  applySubtitleStyle(gui);
  if (TriggerEnter) drawSubtitle(gui, TriggerNote);
}

Sequence GecikmeliAltyazi::Delay1(float Value) {
  co_await wait(Value);
  TriggerEnter = true;
  startSequence(Delay2(4));
}

Sequence GecikmeliAltyazi::Delay2(float Value) {
  co_await wait(Value);
  TriggerEnter = false;
}

void GecikmeliAltyazi::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  lintKey(report, *this, "TriggerNote", TriggerNote);
}

// --- DelayliAltyaziTetik ---

void DelayliAltyaziTetik::describe(FieldVisitor& v) {
  v.field("TriggerEnter", TriggerEnter);
  v.field("TriggerNote1", TriggerNote1);
  v.field("TriggerNote2", TriggerNote2);
  v.field("TriggerNote", TriggerNote);
  v.field("TriggerSira", TriggerSira);
}

void DelayliAltyaziTetik::onStart() {
  TriggerNote1 = host().texts.lookUp(TriggerNote1);
  TriggerNote2 = host().texts.lookUp(TriggerNote2);
  // Has to follow the lookups above; copied earlier, TriggerNote would put the raw key on screen.
  TriggerNote = TriggerNote1;
  TriggerSira = 0;
}

void DelayliAltyaziTetik::onBodyEntered(Entity&) {
  TriggerEnter = true;
  removeOwnTriggerVolume(entity());  // fires once per scene load
}

void DelayliAltyaziTetik::onGui(Gui& gui) {
  applySubtitleStyle(gui);
  if (!TriggerEnter) return;
  drawSubtitle(gui, TriggerNote);
  startSequence(Delay1(4));
}

// Counted from the first drawn pass, the first Delay1 ends at 4 seconds and swaps the text, and
// its Delay2 ends at 8 and hides the line. A pass at 5 seconds starts another Delay1 that ends at
// 9; it assigns the second text again, which changes nothing visible because the flag is already
// down.
Sequence DelayliAltyaziTetik::Delay1(float Value) {
  co_await wait(Value);
  TriggerNote = TriggerNote2;
  startSequence(Delay2(4));
}

Sequence DelayliAltyaziTetik::Delay2(float Value) {
  co_await wait(Value);
  TriggerEnter = false;
}

void DelayliAltyaziTetik::lint(LintReport& report) const {
  lintTriggerVolume(report, *this);
  // Checks the two authored keys and leaves out TriggerNote, which onStart fills from the first of
  // them.
  lintKey(report, *this, "TriggerNote1", TriggerNote1);
  lintKey(report, *this, "TriggerNote2", TriggerNote2);
}

}  // namespace gloam
