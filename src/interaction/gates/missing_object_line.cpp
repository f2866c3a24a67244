// The missing-object line of the exit gates.
#include "interaction/gates/missing_object_line.h"

#include "host/text/text_catalogue.h"
#include "kit/subtitle_style.h"

namespace gloam {

// Draws a refused gate's line and finds its text; no state is kept here, so the calling gate owns
// the shown flag and must clear it.
bool drawMissingObjectLine(Gui& gui, std::string_view font, bool shown, std::string_view line) {
  applySubtitleStyle(gui, font);
  if (!shown) return false;
  drawSubtitle(gui, line);
  return true;
}

std::string missingObjectText(const TextCatalogue& texts, std::string_view key) {
  return texts.lookUp(key.empty() ? std::string_view("EksikAnahtar_Note") : key);
}

}  // namespace gloam
