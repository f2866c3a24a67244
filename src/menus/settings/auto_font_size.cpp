// Font size from the screen width.
#include "menus/settings/auto_font_size.h"

#include <cmath>

#include "host/host.h"
#include "host/ui/ui.h"

namespace gloam {

// Sizes the text on its own entity once, at start: a 1280 pixel wide screen times 0.06 is 76.8,
// which rounds to 77. FontSize is computed even when there is no text.
void AutoFontSize::describe(FieldVisitor& v) {
  v.field("Multiple", Multiple);
  v.field("FontSize", FontSize);
  v.field("txt", txt);
}

void AutoFontSize::onStart() {
  txt = entity().get<UiText>();
  FontSize = static_cast<int>(std::lround(static_cast<float>(host().screenWidth) * Multiple));
  if (!txt) {
    host().log.warn("AutoFontSize: no UI text on \"" + entity().name + "\"");
    return;
  }
  txt->fontSize = FontSize;
}

}  // namespace gloam
