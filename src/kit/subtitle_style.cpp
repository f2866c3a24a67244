// The shared subtitle style and rectangles.
#include "kit/subtitle_style.h"

#include <string>

#include "host/gui/gui.h"

namespace gloam {

// Writes the subtitle style into the Gui's skin, derives a rectangle from the screen size and
// draws the text in one shared slot. Nothing is cached between calls, so font size and rectangle
// follow a resize as soon as both are computed again.
int subtitleFontSize(int h) { return h / 15; }

// Lines are drawn over whatever the view shows, bright or dark: an outline keeps them readable.
void applySubtitleStyle(Gui& gui) {
  gui.skin.label.alignment = TextAnchor::MiddleCenter;
  gui.contentColor = Color{1, 1, 1, 1};
  gui.outline = true;
  gui.skin.label.fontSize = subtitleFontSize(gui.screenHeight());
}

void applySubtitleStyle(Gui& gui, std::string_view font) {
  gui.skin.label.alignment = TextAnchor::MiddleCenter;
  gui.contentColor = Color{1, 1, 1, 1};
  gui.outline = true;
  gui.skin.label.font = std::string(font);
  gui.skin.label.fontSize = subtitleFontSize(gui.screenHeight());
}

Rect subtitleRect(int w, int h, SubtitleRect which) {
  // At 1920 by 1080, y is 900 - 270 = 630 and the height 540, which puts the middle-centred text
  // at 900.
  const float y = static_cast<float>(h) / 1.2f - static_cast<float>(h / 4);
  const float height = static_cast<float>(h / 2);
  // At a width of 1920, wide starts at 320 and is 1280 across; standard starts at 480 and is 960
  // across.
  if (which == SubtitleRect::Wide)
    return Rect{static_cast<float>(w / 2 - w / 3), y, static_cast<float>(w) / 1.5f, height};
  return Rect{static_cast<float>(w / 2 - w / 4), y, static_cast<float>(w / 2), height};
}

void drawSubtitle(Gui& gui, std::string_view text, SubtitleRect which) {
  gui.slotLabel(kSubtitleSlot, subtitleRect(gui.screenWidth(), gui.screenHeight(), which), text);
}

}  // namespace gloam
