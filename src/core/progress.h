// The progress store's keys, the scene index layout of the three modes, the rule every
// chapter exit follows to record progress, and the start position hand-over table.
#pragma once

#include <optional>
#include <string_view>

#include "host/math/math.h"

namespace gloam {

struct Host;
class Entity;

namespace keys {
// Integers unless noted. Reading a key never written gives 0 (TotalHeart: 1, see below).
inline constexpr std::string_view CurrentLevel = "CurrentLevel";                // story chapters unlocked
inline constexpr std::string_view KabusCurrentLevel = "KabusCurrentLevel";      // nightmare chapters unlocked (0..10)
inline constexpr std::string_view KacisCurrentLevel = "KacisCurrentLevel";      // escape chapters unlocked
inline constexpr std::string_view IsThereSave = "IsThereSave";                  // 1: a new game asks first
inline constexpr std::string_view FirstOpen = "FirstOpen";                      // 1: first-run panel shown
inline constexpr std::string_view ControlIndex = "ControlIndex";                // chosen control scheme
inline constexpr std::string_view ControlSensivity = "ControlSensivity";        // float, look sensitivity 10..60
inline constexpr std::string_view TotalHeart = "TotalHeart";                    // hearts for watched videos
inline constexpr std::string_view QualityLevelIndex = "QualityLevelIndex";      // 0 low, 3 medium, 4 high
inline constexpr std::string_view Dil = "Dil";                                  // text, "En" or "Tr"
inline constexpr std::string_view StartPositionIndex = "StartPositionIndex";    // 1 upstairs, 2 basement
inline constexpr std::string_view StartPosition2Index = "StartPosition2Index";  // 1: back into the factory
inline constexpr std::string_view DownStairsKey = "DownStairsKey";              // 1: downstairs key taken
inline constexpr std::string_view ExitKey = "ExitKey";                          // 1: exit key taken
inline constexpr std::string_view NewGamePanelKontrol = "NewGamePanelKontrol";  // 1: store link followed

// The only key read with a default of its own.
inline constexpr int TotalHeartDefault = 1;
}  // namespace keys

namespace progress {

namespace keys = gloam::keys;

// Scene index layout.
inline constexpr int MenuSceneIndex = 0;
inline constexpr int FirstChapterSceneIndex = 1;
inline constexpr std::string_view MenuSceneName = "0-Menu";

// The key a chapter exit in scene `sceneIndex` raises: 0..9 story, 11..20 nightmare,
// 21..30 escape (inclusive); any other index records no chapter progress.
std::optional<std::string_view> progressKeyForScene(int sceneIndex);

// The progress rule: raises the loaded scene's key to `levelSelectButtonIndex` when that is
// not smaller than the stored value (an equal value is written again), writes
// IsThereSave := 1, then activates `splash`. A null splash is logged and skipped.
void recordChapterExit(Host& host, int levelSelectButtonIndex, Entity* splash);
// The same without IsThereSave (the timed chapter end).
void recordChapterExitWithoutSave(Host& host, int levelSelectButtonIndex, Entity* splash);

// Only the raise-only step, for callers that stop time or write other keys in between.
void raiseProgress(Host& host, int levelSelectButtonIndex);
// Raise-only on a named key, whatever the loaded scene: the arrival unit and the two chapter
// ends that always name the nightmare key. A replayed chapter never takes unlocked ones away.
void raiseKey(Host& host, std::string_view key, int value);

// Start position hand-over: the old scene writes a small index, the new scene moves the
// player to the named entity with the given local rotation (Euler degrees) and writes 0.
struct StartTarget {
  std::string_view entityName;
  Vec3 euler;
};
// StartPositionIndex: 1 → "UstKatKapisiYeri" (0, 270, 0), 2 → "BodrumKapisiYeri" (0, 0, 0).
std::optional<StartTarget> startPositionTarget(int storedIndex);
// StartPosition2Index: 1 → "DonusBaslangic" (0, 180, 0).
std::optional<StartTarget> startPosition2Target(int storedIndex);

}  // namespace progress
}  // namespace gloam
