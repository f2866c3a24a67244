// The chapter unlock table: per-mode values, the first button on 0, none when negative,
// spill into the next mode past ten, and nothing past the thirtieth button.
#include "menus/main_menu/chapter_unlock.h"

#include <gtest/gtest.h>

#include <climits>

namespace gloam {
namespace {

std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct UnlockCase {
  const char* name;
  int story, nightmare, escape;
  std::vector<int> unlocked;
};

TEST(ChapterUnlock, TableOfStoredValues) {
  const UnlockCase cases[] = {
      {"mixed progress 3/0/2", 3, 0, 2, {0, 1, 2, 10, 20, 21}},
      {"fresh store: first button of each mode", 0, 0, 0, {0, 10, 20}},
      {"1 unlocks the same as 0", 1, 1, 1, {0, 10, 20}},
      {"negative values unlock nothing, not even the first", -1, -5, INT_MIN, {}},
      {"story 12 spills into the first two nightmare buttons", 12, -1, -1, range(0, 11)},
      {"nightmare 12 spills into escape", -1, 12, -1, range(10, 21)},
      {"escape 12 stops at the last button", -1, -1, 12, range(20, 29)},
      {"huge values stop at the last button", INT_MAX, -1, INT_MAX, concat(range(0, 29), range(20, 29))},
      {"all modes complete", 10, 10, 10, range(0, 29)},
  };
  for (const auto& c : cases) EXPECT_EQ(unlockedChapterButtons(c.story, c.nightmare, c.escape), c.unlocked) << c.name;
}

}  // namespace
}  // namespace gloam
