// Which chapter buttons the stored progress unlocks. The 30 buttons form one list: 0..9
// story, 10..19 nightmare, 20..29 escape. A mode's value n >= 1 unlocks the n buttons from
// the mode's first one, 0 unlocks the first only, a negative value none. A value past the
// mode's ten buttons reaches into the next mode's buttons (story 12 unlocks 0..11); indices
// past the last button (29) are dropped, so escape 12 unlocks 20..29 and nothing more.
#pragma once

#include <vector>

namespace gloam {

inline constexpr int kChapterButtons = 30;
inline constexpr int kStoryFirstButton = 0;
inline constexpr int kNightmareFirstButton = 10;
inline constexpr int kEscapeFirstButton = 20;

// The button indices that one mode's progress value unlocks, in ascending order.
std::vector<int> unlockedByMode(int firstButton, int value);

// Every button that the three values unlock, mode by mode (story, nightmare, escape).
std::vector<int> unlockedChapterButtons(int story, int nightmare, int escape);

}  // namespace gloam
