// The behaviours without game logic.
#include "menus/extras/small_behaviours.h"

#include <string>

#include "host/host.h"
#include "host/scene/scene.h"

namespace gloam {

// Produces a random order of the numbers 0 to maxNumbers - 1 without repeats, and holds two
// further small behaviours. At start both lists are emptied, then each number moves from the first
// list to the second.
void NewBehaviourScript::describe(FieldVisitor& v) {
  v.field("maxNumbers", maxNumbers);
  v.field("uniqueNumbers", uniqueNumbers);
  v.field("finishedList", finishedList);
}

void NewBehaviourScript::onStart() {
  uniqueNumbers.clear();
  finishedList.clear();
  GenerateRandomList();
}

void NewBehaviourScript::GenerateRandomList() {
  if (maxNumbers <= 0) return;
  for (int i = 0; i < maxNumbers; ++i) uniqueNumbers.push_back(i);
  // Drawing removes the number, so none comes twice: taking position 1 of {0, 1, 2} yields 1 and
  // leaves {0, 2}.
  for (int i = 0; i < maxNumbers && !uniqueNumbers.empty(); ++i) {
    const int at = host().random.range(0, static_cast<int>(uniqueNumbers.size()));
    const int n = uniqueNumbers[at];
    uniqueNumbers.erase(uniqueNumbers.begin() + at);
    finishedList.push_back(n);
    host().log.info(std::to_string(n));
  }
}

void demo::onStart() { scene().destroy(entity()); }

void SimpleMeshCombineMaster::describe(FieldVisitor& v) { v.field("generateLightmapUV", generateLightmapUV); }

}  // namespace gloam
