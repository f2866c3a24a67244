// The graphics quality choice every settings screen shares: set the host's level, store
// it, and move the highlight behind the low, medium and high buttons.
#pragma once

#include <vector>

namespace gloam {

struct Host;
class Entity;

// The host's quality levels behind the low, medium and high buttons.
inline constexpr int kLowQuality = 0;
inline constexpr int kMediumQuality = 3;
inline constexpr int kHighQuality = 4;

// Sets the host's quality level to `index` and writes QualityLevelIndex := index.
void applyAndStoreQuality(Host& host, int index);

// Index 0 shows highlights[0], 3 highlights[1], 4 highlights[2] and hides the other two;
// any other index leaves them as they are. Missing entries are skipped.
void moveQualityHighlight(const std::vector<Entity*>& highlights, int index);

}  // namespace gloam
