// What a struggle shows of itself beside its invisible tap area: an entity of the content (a
// pulsing hand, a "tap" line) that is on exactly while the taps count, and a UI image whose fill
// amount follows the taps counted out of those required. Both are optional; a struggle without
// them shows nothing but its scenes.
#pragma once

#include "host/behaviour/fields.h"

namespace gloam {

class Entity;
class LintReport;
class Part;
class UiImage;

struct StruggleHint {
  Entity* TapHint = nullptr;       // shown while the challenge runs, hidden otherwise
  UiImage* TapHintFill = nullptr;  // fill amount = taps counted / taps required, 0..1

  void describeHint(FieldVisitor& v);
  // Called wherever the challenge may have started, counted or settled.
  void showHint(bool running, int counter, int requiredTaps);
  // A hint that takes presses would eat the taps the challenge counts; a fill without a fill
  // method never shows the count.
  void lintHint(LintReport& report, const Part& part) const;
};

}  // namespace gloam
