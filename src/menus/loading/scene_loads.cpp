// Immediate scene loads and the arrival progress of a chapter.
#include "menus/loading/scene_loads.h"

#include "core/progress.h"
#include "host/host.h"

namespace gloam {

void RestartMap::Restart() {
  // A copy: the name belongs to the scene that the load will replace.
  const std::string name = host().scenes.currentName();
  host().scenes.load(name);
}

void SahneYoneticisi::SceneLoad(const std::string& scene) { host().scenes.load(scene); }

void CurrentLevelControlUnit::describe(FieldVisitor& v) { v.field("NextCurrentLevelIndex", NextCurrentLevelIndex); }

void CurrentLevelControlUnit::onStart() {
  // Raise-only: a chapter replayed from the chapter select keeps the later ones unlocked.
  progress::raiseKey(host(), keys::CurrentLevel, NextCurrentLevelIndex);
  host().store->setInt(keys::IsThereSave, 1);
}

}  // namespace gloam
