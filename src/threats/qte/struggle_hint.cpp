// The struggle hint: shown while the taps count, its bar filled by the count.
#include "threats/qte/struggle_hint.h"

#include <algorithm>
#include <string>

#include "host/content/lint_report.h"
#include "host/scene/entity.h"
#include "host/ui/ui.h"

namespace gloam {

// Keeps a struggle's optional hint in step with its tap count, and lets lint catch hints that
// would block the taps or never fill.
void StruggleHint::describeHint(FieldVisitor& v) {
  v.field("TapHint", TapHint);
  v.field("TapHintFill", TapHintFill);
}

void StruggleHint::showHint(bool running, int counter, int requiredTaps) {
  // Callers repeat this every frame, so the entity is touched only when its state changes.
  if (TapHint && TapHint->activeSelf() != running) TapHint->setActive(running);
  // The test on requiredTaps prevents a division by zero. With 12 required, 3 taps fill 0.25 and
  // 14 are clamped to 1.
  if (TapHintFill && requiredTaps > 0)
    TapHintFill->fillAmount = std::clamp(static_cast<float>(counter) / static_cast<float>(requiredTaps), 0.0f, 1.0f);
}

namespace {
// Searches depth first, the entity before its children, and returns the first one that takes
// presses.
const Entity* pressTaker(const Entity& e) {
  const UiImage* img = e.get<UiImage>();
  if (e.get<UiButton>() || e.get<UiToggle>() || e.get<UiSlider>() || (img && img->raycastTarget)) return &e;
  for (const Entity* c : e.children())
    if (const Entity* found = pressTaker(*c)) return found;
  return nullptr;
}
}  // namespace

void StruggleHint::lintHint(LintReport& report, const Part& part) const {
  if (TapHint) {
    if (const Entity* taker = pressTaker(*TapHint))
      report.error(part, "TapHint '" + TapHint->name + "': '" + taker->name +
                             "' takes presses, so the taps over it are not counted (set raycastTarget false)");
  }
  if (TapHintFill && TapHintFill->fillMethod == "none")
    report.warning(part, "TapHintFill has no fillMethod: its bar never shows the taps counted");
}

}  // namespace gloam
