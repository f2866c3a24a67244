// The one subtitle style every line of the game shares, and the standard and wide
// subtitle rectangles, recomputed from the screen size in every GUI pass.
#pragma once

#include <string_view>

#include "host/math/math.h"

namespace gloam {

class Gui;

enum class SubtitleRect { Standard, Wide };

// Label alignment middle-centre, content colour opaque white, a dark outline, label font size
// H / 15 (integer division). The overload with a font also sets the skin's label font; the
// other leaves the font as the last behaviour set it.
void applySubtitleStyle(Gui& gui);
void applySubtitleStyle(Gui& gui, std::string_view font);

// The label font size for a screen of height `h`.
int subtitleFontSize(int h);

// Standard: (W/2 − W/4, H/1.2 − H/4, W/2, H/2); wide: (W/2 − W/3, H/1.2 − H/4, W/1.5, H/2).
// Divisions by whole numbers are integer divisions; by 1.2 and 1.5 float divisions.
Rect subtitleRect(int w, int h, SubtitleRect which = SubtitleRect::Standard);

// The GUI slot every subtitle line is drawn in: one line at a time, the latest on top.
inline constexpr int kSubtitleSlot = 1;

// Draws `text` as one plain label in the chosen rectangle with the skin's label style as it
// stands (callers apply the style first, in every pass, whether or not they draw). Lines share
// the subtitle slot: while several are due, the one that came last shows.
void drawSubtitle(Gui& gui, std::string_view text, SubtitleRect which = SubtitleRect::Standard);

}  // namespace gloam
