// The chapter narration tables: for each scene index, the text keys of its lines in order,
// with the earliest clock time at which each may start and how long it is shown.
#pragma once

#include <span>
#include <string_view>

namespace gloam {

struct NarrationLine {
  std::string_view key;
  float start;  // seconds on the scene clock, "not before"
  float shown;  // seconds on screen
};

// The story chapters' narration (drawn in the wide subtitle rectangle). Empty for a scene
// index without lines.
std::span<const NarrationLine> storyNarration(int sceneIndex);
// The forest and the other chapters that narrate in the standard rectangle, with shorter
// display times.
std::span<const NarrationLine> forestNarration(int sceneIndex);
// The ground floor's one timed line, whatever the scene index.
std::span<const NarrationLine> groundFloorNarration();

// The depiction scene's lines exist in Turkish and English only.
inline constexpr int kDepictionSceneIndex = 12;

}  // namespace gloam
