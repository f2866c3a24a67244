// LanguageScript: sets the main menu title, and draws the language test screen in the GUI
// pass: welcome and intro lines, a counter running 0..99 every four seconds, and one
// button per language the catalogue has.
#pragma once

#include <string>

#include "host/behaviour/behaviour.h"

namespace gloam {

class UiText;

class LanguageScript : public Behaviour {
  GLOAM_PART(LanguageScript)
 public:
  UiText* loadingText = nullptr;  // the main menu title
  Vec2 scrollView{0, 0};          // scroll offset of the language list

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onGui(Gui& gui) override;
};

// "{X}" in `text` replaced by the whole number of (seconds modulo 4) × 25.
std::string withProgressCount(std::string text, double seconds);

}  // namespace gloam
