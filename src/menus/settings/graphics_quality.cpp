// Quality level, its stored copy and the button highlights.
#include "menus/settings/graphics_quality.h"

#include "core/progress.h"
#include "host/host.h"
#include "host/scene/entity.h"

namespace gloam {

// Applies and stores a quality level, and separately lights the matching button highlight. Levels
// and list positions differ, so a switch translates between them: level 3 lights entry 1.
void applyAndStoreQuality(Host& host, int index) {
  host.quality.set(index);
  host.store->setInt(keys::QualityLevelIndex, index);
}

void moveQualityHighlight(const std::vector<Entity*>& highlights, int index) {
  std::size_t shown = 0;
  switch (index) {
    case kLowQuality:
      shown = 0;
      break;
    case kMediumQuality:
      shown = 1;
      break;
    case kHighQuality:
      shown = 2;
      break;
    default:
      return;
  }
  // Bounded by the list's length as well, so a shorter list works and entries past the third stay
  // untouched.
  for (std::size_t i = 0; i < 3 && i < highlights.size(); ++i)
    if (highlights[i]) highlights[i]->setActive(i == shown);
}

}  // namespace gloam
