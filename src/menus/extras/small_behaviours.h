// Behaviours that carry no game logic: NewBehaviourScript logs a random order of 0..n-1, demo
// removes its own entity when the scene starts, Ball does nothing and SimpleMeshCombineMaster
// only holds an authored flag.
#pragma once

#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

class NewBehaviourScript : public Behaviour {
  GLOAM_PART(NewBehaviourScript)
 public:
  int maxNumbers = 3;
  std::vector<int> uniqueNumbers;  // numbers still to draw
  std::vector<int> finishedList;   // numbers drawn, in order

  void describe(FieldVisitor& v) override;
  void onStart() override;

  void GenerateRandomList();
};

class demo : public Behaviour {
  GLOAM_PART(demo)
 public:
  void onStart() override;
};

class Ball : public Behaviour {
  GLOAM_PART(Ball)
};

class SimpleMeshCombineMaster : public Behaviour {
  GLOAM_PART(SimpleMeshCombineMaster)
 public:
  bool generateLightmapUV = false;
  void describe(FieldVisitor& v) override;
};

}  // namespace gloam
