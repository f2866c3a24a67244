// LanguageMark: on a language button, shows its mark (a highlight entity) while the text
// catalogue's current language is the button's, so the chosen language is always marked,
// whichever panel chose it.
#pragma once

#include <string>

#include "host/behaviour/behaviour.h"

namespace gloam {

class LanguageMark : public Behaviour {
  GLOAM_PART(LanguageMark)
 public:
  std::string Code;        // the language code of the button ("EN", "ZH", ...)
  Entity* Mark = nullptr;  // shown while that language is current

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;
};

}  // namespace gloam
