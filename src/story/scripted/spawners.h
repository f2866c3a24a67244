// Spawners of the scripted scenes: an attack animation at a door restarted with a fresh
// copy every clip length, and creatures at distinct random spawn points.
#pragma once

#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class AnimasyonLoop : public Behaviour {
  GLOAM_PART(AnimasyonLoop)
 public:
  Entity* HildeAttack = nullptr;  // the template: an animated attack at a door
  float AnimTime = 0;             // not used
  float MyTime = 0;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void onFrame() override;
  void lint(LintReport& report) const override;

  // A copy of the template at this entity's position and rotation, as its child.
  void Spawn();

 private:
  unsigned copyId_ = 0;  // the copy spawned last, found by id so a vanished one is no harm
  bool warned_ = false;
};

class RandomSpawn : public Behaviour {
  GLOAM_PART(RandomSpawn)
 public:
  int prefeb_num = 0;
  int maxNumbers = 0;             // usable spawn points
  int Spawn = 0;                  // creatures to place
  std::vector<Entity*> teleport;  // spawn points
  std::vector<Entity*> Cenevar;   // templates; only the first is used
  std::vector<int> uniqueNumbers;
  std::vector<int> finishedList;

  void describe(FieldVisitor& v) override;
  void onStart() override;
  void lint(LintReport& report) const override;

  void GenerateRandomList();
};

}  // namespace gloam
