// CatalogueText: keeps the UI text of its entity set to a text of the catalogue, in the
// current language, so content can show a line of its own without a behaviour to fill it.
#pragma once

#include <string>

#include "host/behaviour/fields.h"
#include "host/scene/part.h"
#include "host/scene/scene.h"

namespace gloam {

class CatalogueText final : public Part, public TickingPart {
  GLOAM_PART(CatalogueText)
 public:
  std::string key;
  void describe(FieldVisitor& v) override;
  void tick(Host& host) override;
  void lint(LintReport& report) const override;  // the key has a text in every language
};

}  // namespace gloam
