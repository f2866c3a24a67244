// The chapter unlock table.
#include "menus/main_menu/chapter_unlock.h"

#include <algorithm>

namespace gloam {

std::vector<int> unlockedByMode(int firstButton, int value) {
  std::vector<int> out;
  if (value < 0) return out;
  // Capped first, so a huge stored value neither overflows nor costs anything.
  const int count = std::min(std::max(value, 1), kChapterButtons);
  const int last = std::min(firstButton + count - 1, kChapterButtons - 1);
  for (int i = firstButton; i <= last; ++i) out.push_back(i);
  return out;
}

std::vector<int> unlockedChapterButtons(int story, int nightmare, int escape) {
  std::vector<int> out = unlockedByMode(kStoryFirstButton, story);
  for (int i : unlockedByMode(kNightmareFirstButton, nightmare)) out.push_back(i);
  for (int i : unlockedByMode(kEscapeFirstButton, escape)) out.push_back(i);
  return out;
}

}  // namespace gloam
