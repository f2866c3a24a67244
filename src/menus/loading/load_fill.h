// The fill bar both loading panels share: the fill is the running sum of the progress the
// background loader reports in each frame, clamped to 0..1, and the scene may switch only once
// the fill is exactly 1. The percentage label shows fill × 100 with no decimals and no sign.
#pragma once

#include <string>

namespace gloam {

class LoadOperation;
class UiImage;
class UiText;

// The text of the percentage label for a fill: rounded half away from zero (0.5 → "50").
std::string percentLabel(float fill);

// One frame's step of the fill: a fill at most 1 grows by the reported progress and is
// clamped to 0..1, so the running sum saturates at exactly 1.
float addProgress(float fill, float progress);

// The fill a panel advances: its bar's fill amount, or `spare` when the panel has no bar
// (the load must still come to its end).
float& fillOf(UiImage* bar, float& spare);

// One frame of a running load. Returns false, and clears `op`, when the load has ended
// without switching scenes (the scene file failed to build; the scene manager logged why),
// so the panel stops reading a finished operation.
bool advanceLoadFill(LoadOperation*& op, float& fill, UiText* percent);

}  // namespace gloam
