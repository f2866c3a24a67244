// The narration tables, row by row.
#include "story/narration/narration_tables.h"

namespace gloam {

namespace {

// Holds the chapters' subtitle lines as constant tables and picks one by scene index. The
// narration plays rows in order, one at a time, so the order counts as much as the start times.
// The returned spans point into static arrays and stay valid for the whole run.
constexpr NarrationLine kStory1[] = {{"Subtitle1", 20.8f, 3.5f}};
// Subtitle3 has the same start as Subtitle2, so it waits for that line to end and begins just
// after 1 + 3 = 4 s.
constexpr NarrationLine kStory2[] = {
    {"Subtitle2", 1, 3},      {"Subtitle3", 1, 3.5f},  {"Subtitle4", 26, 4},
    {"Subtitle5", 31, 4.75f}, {"Subtitle6", 42, 3.5f}, {"Subtitle7", 55, 3.5f},
};
constexpr NarrationLine kStory3[] = {{"Subtitle8", 1, 4}};
constexpr NarrationLine kStory10[] = {{"Subtitle22", 1, 3.5f}, {"Subtitle23", 9, 5}};
constexpr NarrationLine kStory11[] = {{"Subtitle24", 1.5f, 4}};
constexpr NarrationLine kStory12[] = {
    {"TasvirSub1", 5, 6.5f},  {"TasvirSub2", 12, 6},  {"TasvirSub3", 19, 3},  {"TasvirSub4", 23, 5},
    {"TasvirSub5", 29, 3},    {"TasvirSub6", 32, 4},  {"TasvirSub7", 36, 2},  {"TasvirSub8", 39, 4},
    {"TasvirSub9", 43.5f, 4}, {"TasvirSub10", 48, 6}, {"TasvirSub11", 55, 4},
};

constexpr NarrationLine kForest1[] = {{"Subtitle1", 20.8f, 2.5f}};
constexpr NarrationLine kForest2[] = {
    {"Subtitle2", 1, 2},      {"Subtitle3", 1, 2.5f},  {"Subtitle4", 26, 2.5f},
    {"Subtitle5", 31, 3.75f}, {"Subtitle6", 42, 2.5f}, {"Subtitle7", 55, 2.5f},
};
constexpr NarrationLine kForest3[] = {{"Subtitle8", 1, 3}};
// Subtitle21 likewise follows Subtitle20, at about 53 s.
constexpr NarrationLine kForest7[] = {
    {"Subtitle18", 5, 3},
    {"Subtitle19", 22.5f, 3},
    {"Subtitle20", 50, 3},
    {"Subtitle21", 50, 3},
};

constexpr NarrationLine kGroundFloor[] = {{"Subtitle8", 1, 3}};

}  // namespace

// The array's length travels in the span, so a new row needs no other change; a table for another
// scene also needs a case here.
std::span<const NarrationLine> storyNarration(int sceneIndex) {
  switch (sceneIndex) {
    case 1:
      return kStory1;
    case 2:
      return kStory2;
    case 3:
      return kStory3;
    case 10:
      return kStory10;
    case 11:
      return kStory11;
    case kDepictionSceneIndex:
      return kStory12;
    default:
      return {};
  }
}

std::span<const NarrationLine> forestNarration(int sceneIndex) {
  switch (sceneIndex) {
    case 1:
      return kForest1;
    case 2:
      return kForest2;
    case 3:
      return kForest3;
    case 7:
      return kForest7;
    default:
      return {};
  }
}

std::span<const NarrationLine> groundFloorNarration() { return kGroundFloor; }

}  // namespace gloam
