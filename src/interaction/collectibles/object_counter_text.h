// The object counter text: the UI text of the entity named "ObjeToplamUI", where
// collectibles, gates, corners and power boxes show progress such as 3/5. Whoever writes
// last in a frame wins; the loading panel hides it.
#pragma once

#include <string>
#include <string_view>

namespace gloam {

class Scene;
class UiText;

inline constexpr std::string_view kObjectCounterEntity = "ObjeToplamUI";

// The counter text of the active entity named "ObjeToplamUI", or null when there is none.
UiText* findObjectCounterText(const Scene& scene);
// Writes `text` into it; false when the scene has none (nothing else changes).
bool writeObjectCounterText(const Scene& scene, std::string_view text);
// "found/required", both in decimal: 5 of 7 gives "5/7".
std::string countText(int found, int required);

}  // namespace gloam
