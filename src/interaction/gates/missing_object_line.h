// The missing-object line that a refused gate shows in the subtitle style, and the look-up
// of its text.
#pragma once

#include <string>
#include <string_view>

namespace gloam {

class Gui;
class TextCatalogue;

// Sets the subtitle style with the gate's font in every pass and, while `shown`, draws the
// line. Returns whether it drew, so the gate starts its hide sequence for this pass.
bool drawMissingObjectLine(Gui& gui, std::string_view font, bool shown, std::string_view line);

// The text for `key`, or for "EksikAnahtar_Note" when the key is empty.
std::string missingObjectText(const TextCatalogue& texts, std::string_view key);

}  // namespace gloam
