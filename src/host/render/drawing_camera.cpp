/*
 * Scans active entities for enabled cameras and picks the greatest depth; the first found wins
 * ties, null means none.
 */
#include "host/render/render_parts.h"
#include "host/scene/scene.h"

namespace gloam {

const Camera* drawingCamera(const Scene& scene) {
  const Camera* best = nullptr;
  for (Entity* e : scene.entities()) {
    if (!e->activeInHierarchy()) continue;
    for (Camera* c : e->getAll<Camera>())
      if (c->enabled && (!best || c->depth > best->depth)) best = c;
  }
  return best;
}

}  // namespace gloam
