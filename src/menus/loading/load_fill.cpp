// The fill bar step of the loading panels.
#include "menus/loading/load_fill.h"

#include <cmath>

#include "host/content/scene_manager.h"
#include "host/math/math.h"
#include "host/ui/ui.h"

namespace gloam {

// The product is taken in float, as the fill is: 0.285 × 100 is 28.5 there (and shows 29),
// where a double product would give 28.4999… and show 28.
std::string percentLabel(float fill) {
  const float percent = fill * 100.0f;
  return std::to_string(std::lround(percent));
}

float addProgress(float fill, float progress) { return fill <= 1.0f ? clamp01(fill + progress) : fill; }

float& fillOf(UiImage* bar, float& spare) { return bar ? bar->fillAmount : spare; }

bool advanceLoadFill(LoadOperation*& op, float& fill, UiText* percent) {
  if (!op) return false;
  if (op->isDone()) {
    op = nullptr;
    return false;
  }
  fill = addProgress(fill, op->progress());
  if (fill == 1.0f) op->allowActivation = true;
  if (percent) percent->text = percentLabel(fill);
  return true;
}

}  // namespace gloam
