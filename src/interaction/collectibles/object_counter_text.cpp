// Finding and writing the shared object counter text.
#include "interaction/collectibles/object_counter_text.h"

#include "host/scene/scene.h"
#include "host/ui/ui.h"

namespace gloam {

// Looks the shared text up by entity name on every call and keeps no pointer, so callers need no
// setup and a missing text is simply skipped.
UiText* findObjectCounterText(const Scene& scene) {
  Entity* e = scene.find(kObjectCounterEntity);
  return e ? e->get<UiText>() : nullptr;
}

bool writeObjectCounterText(const Scene& scene, std::string_view text) {
  UiText* t = findObjectCounterText(scene);
  if (!t) return false;
  t->text = std::string(text);
  return true;
}

// Nothing is clamped: 6 found of 5 gives "6/5".
std::string countText(int found, int required) { return std::to_string(found) + "/" + std::to_string(required); }

}  // namespace gloam
