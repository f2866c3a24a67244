// A UI text filled from the text catalogue each frame (a language switch shows at once).
#include "host/ui/catalogue_text.h"

#include "host/content/lint_report.h"
#include "host/host.h"
#include "host/ui/ui.h"

namespace gloam {

void CatalogueText::describe(FieldVisitor& v) { v.field("key", key); }

void CatalogueText::tick(Host& host) {
  if (!entity().activeInHierarchy() || key.empty()) return;
  if (UiText* t = entity().get<UiText>()) t->text = host.texts.lookUp(key);
}

void CatalogueText::lint(LintReport& report) const {
  if (key.empty()) return report.error(*this, "key is empty");
  if (!entity().get<UiText>()) report.error(*this, "the entity has no UiText to fill");
  report.textKey(*this, key);
}

}  // namespace gloam
