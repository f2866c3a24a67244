#include <algorithm>

#include "host/render/render_parts.h"
#include "host/scene/scene.h"

namespace gloam {

const Camera* drawingCamera(const Scene& scene) {
  // The enabled camera of highest depth on an active entity; of equals, the first in scene
  // order (then part order).
  const Camera* best = nullptr;
  bool tied = false;
  for (const Camera* c : scene.cameras()) {
    if (!c->enabled || c->pendingDestroy() || !c->entity().activeInHierarchy()) continue;
    if (!best || c->depth > best->depth) {
      best = c;
      tied = false;
    } else if (c->depth == best->depth) {
      tied = true;
    }
  }
  if (!tied) return best;
  const int depth = best->depth;
  for (Entity* e : scene.entities()) {
    if (!e->activeInHierarchy()) continue;
    for (const auto& p : e->parts())
      if (auto* c = dynamic_cast<const Camera*>(p.get()); c && !c->pendingDestroy() && c->enabled && c->depth == depth)
        return c;
  }
  return best;
}

}  // namespace gloam
