// The counted subtitle. Every drawing GUI pass starts a hide sequence; the first to end
// hides the line and disables the behaviour, so the line shows at most once.
#include "story/subtitles/counted_subtitle.h"

#include "host/content/lint_report.h"
#include "host/gui/gui.h"
#include "host/host.h"
#include "host/render/render_parts.h"
#include "kit/subtitle_style.h"

namespace gloam {

// Counts reported events and shows a text line for a few seconds once enough have come in. onStart
// looks up the text and zeroes the count, so a report made before it is not counted. AdetArttır
// raises the count and sets AltyaziAcik; onGui draws while that flag is set and starts Delay,
// which clears it again.
void AdetliAltyaziTetik::describe(FieldVisitor& v) {
  v.field("AltyaziMesajiString", AltyaziMesajiString);
  v.field("AltyaziMesajı", AltyaziMesajı);
  v.field("AltyaziAcik", AltyaziAcik);
  v.field("GerekliTriggerAdet", GerekliTriggerAdet);
  v.field("TriggerAdet", TriggerAdet);
  v.field("AdetliOutlineAcilacakMi", AdetliOutlineAcilacakMi);
  v.field("OutlineEffectObject", OutlineEffectObject);
}

void AdetliAltyaziTetik::onStart() {
  AltyaziMesajı = host().texts.lookUp(AltyaziMesajiString);
  TriggerAdet = 0;
}

void AdetliAltyaziTetik::AdetArttır() {
  if (TriggerAdet >= GerekliTriggerAdet) {
    AltyaziAcik = true;
    return;
  }
  ++TriggerAdet;
  // With GerekliTriggerAdet at 3, reports one and two only count. The third makes 2 into 3, shows
  // the line and may toggle the outline. A fourth takes the early return above, which sets the
  // flag again without a toggle.
  if (TriggerAdet == GerekliTriggerAdet) {
    AltyaziAcik = true;
    if (AdetliOutlineAcilacakMi) OutlineOnOff();
  }
}

void AdetliAltyaziTetik::OutlineOnOff() {
  if (!OutlineEffectObject) {
    host().log.warn("AdetliAltyaziTetik on " + entity().name + " has no OutlineEffectObject to toggle");
    return;
  }
  OutlineEffectObject->enabled = !OutlineEffectObject->enabled;
}

// Does not stop a Delay that is already waiting: it still disables the behaviour when it ends.
void AdetliAltyaziTetik::AltyaziKapatVoid() { AltyaziAcik = false; }

void AdetliAltyaziTetik::onGui(Gui& gui) {
  applySubtitleStyle(gui);
  if (!AltyaziAcik) return;
  drawSubtitle(gui, AltyaziMesajı);
  startSequence(Delay(5));
}

Sequence AdetliAltyaziTetik::Delay(float Value) {
  co_await wait(Value);
  AltyaziAcik = false;
  setEnabled(false);
}

void AdetliAltyaziTetik::lint(LintReport& report) const {
  if (AltyaziMesajiString.empty())
    report.error(*this, "AltyaziMesajiString holds no text key");
  else
    report.textKey(*this, AltyaziMesajiString);
  if (AdetliOutlineAcilacakMi && !OutlineEffectObject)
    report.warning(*this, "AdetliOutlineAcilacakMi is set but OutlineEffectObject is not: no highlight toggles");
}

}  // namespace gloam
