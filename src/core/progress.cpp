// The progress rule and the scene index layout behind it.
#include "core/progress.h"

#include <string>

#include "host/host.h"
#include "host/scene/entity.h"

namespace gloam::progress {

// Index 10 lies between the story and nightmare ranges and has no key: 9 gives CurrentLevel, 10
// nothing, 11 KabusCurrentLevel. Negative indices and those above 30 have none either.
std::optional<std::string_view> progressKeyForScene(int sceneIndex) {
  if (sceneIndex >= 0 && sceneIndex <= 9) return keys::CurrentLevel;
  if (sceneIndex >= 11 && sceneIndex <= 20) return keys::KabusCurrentLevel;
  if (sceneIndex >= 21 && sceneIndex <= 30) return keys::KacisCurrentLevel;
  return std::nullopt;
}

void raiseKey(Host& host, std::string_view key, int value) {
  // With 5 stored, a value of 3 changes nothing and 7 is written. An unwritten key reads as 0, so
  // a first value of 0 is written too.
  if (value >= host.store->getInt(key)) host.store->setInt(key, value);
}

void raiseProgress(Host& host, int levelSelectButtonIndex) {
  // The key follows the scene loaded at this moment, so progress must be raised before the next
  // scene takes over.
  auto key = progressKeyForScene(host.scenes.currentIndex());
  if (key) raiseKey(host, *key, levelSelectButtonIndex);
}

namespace {
void activateSplash(Host& host, Entity* splash) {
  if (!splash) {
    host.log.warn("Chapter exit in scene " + std::to_string(host.scenes.currentIndex()) +
                  " has no splash entity; the next chapter does not load");
    return;
  }
  splash->setActive(true);
}
}  // namespace

// The store is written before the splash is activated, so progress is kept even when the splash is
// null. IsThereSave is set in any scene, including those without a progress key.
void recordChapterExit(Host& host, int levelSelectButtonIndex, Entity* splash) {
  raiseProgress(host, levelSelectButtonIndex);
  host.store->setInt(keys::IsThereSave, 1);
  activateSplash(host, splash);
}

void recordChapterExitWithoutSave(Host& host, int levelSelectButtonIndex, Entity* splash) {
  raiseProgress(host, levelSelectButtonIndex);
  activateSplash(host, splash);
}

std::optional<StartTarget> startPositionTarget(int storedIndex) {
  switch (storedIndex) {
    case 1:
      return StartTarget{"UstKatKapisiYeri", {0, 270, 0}};
    case 2:
      return StartTarget{"BodrumKapisiYeri", {0, 0, 0}};
    // Covers 0, the value of an unwritten or already used index, so the player is not moved.
    default:
      return std::nullopt;
  }
}

std::optional<StartTarget> startPosition2Target(int storedIndex) {
  if (storedIndex == 1) return StartTarget{"DonusBaslangic", {0, 180, 0}};
  return std::nullopt;
}

}  // namespace gloam::progress
