/*
 * Compares the catalogue's current language with the button's code every frame and switches the
 * mark only when the two disagree.
 */
#include "menus/settings/language_mark.h"

#include "host/content/lint_report.h"
#include "host/host.h"

namespace gloam {

void LanguageMark::describe(FieldVisitor& v) {
  v.field("Code", Code);
  v.field("Mark", Mark);
}

// Runs the check once at start, without waiting for the first frame.
void LanguageMark::onStart() { onFrame(); }

void LanguageMark::onFrame() {
  if (!Mark) return;
  const bool chosen = host().texts.currentLanguage() == Code;
  if (Mark->activeSelf() != chosen) Mark->setActive(chosen);
}

void LanguageMark::lint(LintReport& report) const {
  if (!Mark) report.warning(*this, "Mark is unset: the chosen language is not marked");
  if (Code.empty()) report.warning(*this, "Code is empty: the mark never shows");
}

}  // namespace gloam
