/*
 * Each report turns its part into text straight away, so the stored problems and keys hold no
 * reference to the part and can be read after the scene is gone.
 */
#include "host/content/lint_report.h"

#include "host/scene/entity.h"

namespace gloam {

std::string LintReport::where(const Part& part) const {
  return file_ + ": entity '" + part.entity().name + "' / " + std::string(part.typeName());
}

void LintReport::error(const Part& part, std::string message) {
  problems.push_back({where(part), std::move(message), false});
}
void LintReport::warning(const Part& part, std::string message) {
  problems.push_back({where(part), std::move(message), true});
}
void LintReport::textKey(const Part& part, std::string_view key) { keys.push_back({where(part), std::string(key)}); }

}  // namespace gloam
