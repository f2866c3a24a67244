// What `gloam lint` reports for one part, as short texts for test expectations.
#pragma once

#include <string>
#include <vector>

#include "host/content/lint_report.h"
#include "host/scene/part.h"

namespace gloam::testing {

// "error: ..." or "warning: ..." per problem.
inline std::vector<std::string> lintOf(const Part& part) {
  LintReport report;
  part.lint(report);
  std::vector<std::string> out;
  for (const auto& p : report.problems) out.push_back((p.warning ? "warning: " : "error: ") + p.message);
  return out;
}

// The text keys the part reports for the all-languages check.
inline std::vector<std::string> textKeysOf(const Part& part) {
  LintReport report;
  part.lint(report);
  std::vector<std::string> out;
  for (const auto& k : report.keys) out.push_back(k.key);
  return out;
}

}  // namespace gloam::testing
