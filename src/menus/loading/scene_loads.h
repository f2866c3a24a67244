// Scene changes without a panel (RestartMap, SahneYoneticisi), the story progress a chapter
// records on arrival (CurrentLevelControlUnit), and LevelControlUnit, which does nothing.
// Scenes are loaded only through the build list: a name that is not in it is refused by the
// scene manager with a log error and never reaches the file system.
#pragma once

#include <string>

#include "host/behaviour/behaviour.h"

namespace gloam {

class RestartMap : public Behaviour {
  GLOAM_PART(RestartMap)
 public:
  // Reloads the current scene by its name, at once.
  void Restart();
};

class SahneYoneticisi : public Behaviour {
  GLOAM_PART(SahneYoneticisi)
 public:
  // Loads the named scene, at once.
  void SceneLoad(const std::string& scene);
};

class CurrentLevelControlUnit : public Behaviour {
  GLOAM_PART(CurrentLevelControlUnit)
 public:
  int NextCurrentLevelIndex = 0;

  void describe(FieldVisitor& v) override;
  // Raises CurrentLevel to NextCurrentLevelIndex (never lowers it) and writes IsThereSave.
  void onStart() override;
};

class LevelControlUnit : public Behaviour {
  GLOAM_PART(LevelControlUnit)
};

}  // namespace gloam
