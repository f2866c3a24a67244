// The counted highlight and the highlight trigger volume.
#include "interaction/collectibles/outline_effects.h"

#include "host/content/lint_report.h"
#include "host/render/render_parts.h"
#include "kit/own_parts.h"

namespace gloam {

// Flips outline highlights when a count is reached or when a body enters a volume. Both classes go
// through switchHighlight, so the result depends on the highlight's state at that moment, while
// enableHighlight serves callers that need it on.
void switchHighlight(OutlineHighlight* highlight) {
  if (highlight) highlight->enabled = !highlight->enabled;
}

void enableHighlight(OutlineHighlight* highlight) {
  if (highlight) highlight->enabled = true;
}

void AdetliOutlineEffect::describe(FieldVisitor& v) {
  v.field("OutlineEffectObject", OutlineEffectObject);
  v.field("IstenenAdet", IstenenAdet);
  v.field("ToplananAdet", ToplananAdet);
}

void AdetliOutlineEffect::onStart() { ToplananAdet = 0; }

void AdetliOutlineEffect::AdetArttir() {
  ++ToplananAdet;
  // Tests for equality so that the flip happens once: with IstenenAdet 3, the third report flips
  // and the fourth does nothing. With 0 nothing flips, because the count is already 1 at the first
  // test.
  if (ToplananAdet == IstenenAdet) OutlineOnOff();
}

void AdetliOutlineEffect::OutlineOnOff() { switchHighlight(OutlineEffectObject); }

void OutlineEffectTrigger::describe(FieldVisitor& v) { v.field("OutlineEffectObject", OutlineEffectObject); }

void OutlineEffectTrigger::onBodyEntered(Entity&) {
  OutlineOnOff();
  removeOwnTriggerVolume(entity());
}

void OutlineEffectTrigger::OutlineOnOff() { switchHighlight(OutlineEffectObject); }

void AdetliOutlineEffect::lint(LintReport& report) const {
  if (!OutlineEffectObject) report.warning(*this, "OutlineEffectObject is unset: reaching the count switches nothing");
}

void OutlineEffectTrigger::lint(LintReport& report) const {
  if (!OutlineEffectObject) report.warning(*this, "OutlineEffectObject is unset: the trigger switches nothing");
}

}  // namespace gloam
