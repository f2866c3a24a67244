// The 2D layers over the 3D view, in drawing order: the GUI pass's repaint commands, the
// retained UI (with the touch controls), then the simulated ads.
#pragma once

#include <vector>

#include "host/gui/gui.h"

namespace gloam {

struct Host;
class Painter;
class TextureCache;

void drawGuiCommands(Painter& painter, TextureCache& textures, const std::vector<GuiCommand>& commands,
                     int defaultFontSize);
void drawRetainedUi(Painter& painter, TextureCache& textures, Host& host);
void drawAds(Painter& painter, Host& host);

}  // namespace gloam
