/*
 * Copies a live entity subtree in two sweeps: the first creates the entities and lists each source
 * with its copy, the second attaches parts and then carries their field values over as JSON. Both
 * sweeps share that list. The new root stays inactive until the values are in.
 */
#include "host/content/scene_copy.h"

#include <map>

#include "host/behaviour/behaviour.h"
#include "host/content/field_json.h"
#include "host/host.h"
#include "host/scene/scene.h"

namespace gloam {

namespace {

struct CopyJob {
  const Entity* from;
  Entity* to;
};

// Walks depth first, so a parent is listed before its children; the name lookup below relies on
// this order.
void copyStructure(Scene& scene, const Entity& from, Entity& to, std::vector<CopyJob>& jobs) {
  to.tag = from.tag;
  to.isStatic = from.isStatic;
  to.localPosition = from.localPosition;
  to.localRotation = from.localRotation;
  to.localScale = from.localScale;
  jobs.push_back({&from, &to});
  for (auto* c : from.children()) {
    Entity& child = scene.create(c->name, &to);
    child.setActive(c->activeSelf());
    copyStructure(scene, *c, child, jobs);
  }
}

}  // namespace

Entity& copyEntityTree(Scene& scene, const Entity& original, Entity* parent) {
  Host& host = scene.host();
  // Build inactive so that hooks run once everything is in place.
  Entity& root = scene.create(original.name + " (copy)", parent);
  root.setActive(false);
  std::vector<CopyJob> jobs;
  copyStructure(scene, original, root, jobs);

  std::map<const Entity*, Entity*> remap;
  std::map<std::string, Entity*> byName;
  for (auto& j : jobs) remap[j.from] = j.to;

  FieldLoadContext ctx;
  ctx.file = scene.file;
  ctx.assets = &host.assets;
  // Dumps name entities; a name inside the copied subtree means its copy.
  for (auto& j : jobs) byName.emplace(j.from->name, j.to);
  // Where names repeat in the subtree, emplace kept the first in depth-first order, so a reference
  // goes to that copy.
  ctx.resolve = [&](const std::string& name) -> Entity* {
    auto it = byName.find(name);
    if (it != byName.end()) return it->second;
    return scene.find(name, true);
  };

  // Every part is attached before any field loads, so a resolved entity already has its parts.
  std::vector<std::pair<Part*, nlohmann::json>> fields;
  for (auto& j : jobs)
    for (auto& p : j.from->parts()) {
      if (p->pendingDestroy()) continue;
      const PartKind* kind = host.registry.find(p->typeName());
      if (!kind) continue;
      Part& made = j.to->attach(kind->make());
      if (auto* b = dynamic_cast<Behaviour*>(&made)) b->setEnabled(static_cast<const Behaviour&>(*p).enabled());
      fields.emplace_back(&made, dumpFields(*p));
    }
  // onLoaded runs straight after a part's own fields, when parts later in the list are still
  // unloaded.
  for (auto& [part, json] : fields) {
    ctx.where = "copy of entity '" + part->entity().name + "' / " + std::string(part->typeName());
    loadFields(*part, json, ctx);
    part->onLoaded();
  }
  root.setActive(original.activeSelf());
  return root;
}

}  // namespace gloam
