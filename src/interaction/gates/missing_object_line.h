// The missing-object line that a refused gate shows in the subtitle style, and the look-up
// of its text.
#pragma once

#include <string>
#include <string_view>

namespace gloam {

class Gui;
class TextCatalogue;

// The fields every gate that counts found objects shares: how many it needs, and the line it shows
// when tapped too early. Each gate lists them among its own fields in its authored order.
struct MissingObjectFields {
  std::string HataMesajiString;  // text key of the missing-object line
  std::string HataMesajı;        // the looked-up line
  bool HataMesajıGoster = false;
  int GerekliObjeSayisi = 0;
  std::string myFont;
};

// Sets the subtitle style with the gate's font in every pass and, while `shown`, draws the
// line. Returns whether it drew, so the gate starts its hide sequence for this pass.
bool drawMissingObjectLine(Gui& gui, std::string_view font, bool shown, std::string_view line);

// The text for `key`, or for "EksikAnahtar_Note" when the key is empty.
std::string missingObjectText(const TextCatalogue& texts, std::string_view key);

}  // namespace gloam
