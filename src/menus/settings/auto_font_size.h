// AutoFontSize: the UI text on its entity gets a font size proportional to the screen
// width (800 pixels and the default 0.06 give 48).
#pragma once

#include "host/behaviour/behaviour.h"

namespace gloam {

class UiText;

class AutoFontSize : public Behaviour {
  GLOAM_PART(AutoFontSize)
 public:
  float Multiple = 0.06f;
  int FontSize = 0;       // computed
  UiText* txt = nullptr;  // the UI text on the same entity

  void describe(FieldVisitor& v) override;
  void onStart() override;
};

}  // namespace gloam
