#include "host/content/scene_copy.h"

#include <functional>
#include <map>
#include <vector>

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

// Every reference field of a part (entities and parts), in the order describe() visits them:
// read from one part, or written into a part from a list read before. Lists keep their
// lengths, so a part and its copy (once its fields are loaded) visit the same fields.
class ReferenceFields : public PassingVisitor {
 public:
  struct Ref {
    Entity* entity = nullptr;
    Part* part = nullptr;
  };
  using Remap = std::function<Ref(const Ref&)>;

  static std::vector<Ref> read(Part& part) {
    ReferenceFields v(nullptr, nullptr);
    part.describe(v);
    return std::move(v.read_);
  }
  static void write(Part& part, const std::vector<Ref>& refs, const Remap& remap) {
    ReferenceFields v(&refs, &remap);
    part.describe(v);
  }

  using PassingVisitor::field;
  void field(std::string_view, Entity*& v) override {
    if (!source_) return read_.push_back({v, nullptr});
    if (next_ < source_->size()) v = (*remap_)((*source_)[next_++]).entity;
  }
  void partRef(std::string_view, Part*& v, const PartClass&) override {
    if (!source_) return read_.push_back({nullptr, v});
    if (next_ < source_->size()) v = (*remap_)((*source_)[next_++]).part;
  }

 private:
  ReferenceFields(const std::vector<Ref>* source, const Remap* remap) : source_(source), remap_(remap) {}
  const std::vector<Ref>* source_;
  const Remap* remap_;
  std::vector<Ref> read_;
  std::size_t next_ = 0;
};

// The part's fields as a dump, with every reference left out (null): the copy takes its
// references by identity rather than by name.
nlohmann::json dumpWithoutReferences(Part& part, const std::vector<ReferenceFields::Ref>& refs) {
  const ReferenceFields::Remap none = [](const ReferenceFields::Ref&) { return ReferenceFields::Ref{}; };
  const ReferenceFields::Remap same = [](const ReferenceFields::Ref& r) { return r; };
  ReferenceFields::write(part, refs, none);
  nlohmann::json out = dumpFields(part);
  ReferenceFields::write(part, refs, same);
  return out;
}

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
  for (auto& j : jobs) remap[j.from] = j.to;

  FieldLoadContext ctx;
  ctx.file = scene.file;
  ctx.assets = &host.assets;

  struct Made {
    Part* to;
    std::vector<ReferenceFields::Ref> refs;
    nlohmann::json fields;
  };
  std::vector<Made> made;
  std::map<const Part*, Part*> partCopies;
  for (auto& j : jobs)
    for (auto& p : j.from->parts()) {
      if (p->pendingDestroy()) continue;
      const PartKind* kind = host.registry.find(p->typeName());
      if (!kind) continue;
      Part& copy = j.to->attach(kind->make());
      if (auto* b = dynamic_cast<Behaviour*>(&copy)) b->setEnabled(static_cast<const Behaviour&>(*p).enabled());
      partCopies[p.get()] = &copy;
      auto refs = ReferenceFields::read(*p);
      made.push_back({&copy, refs, dumpWithoutReferences(*p, refs)});
    }
  // Into the copied subtree a reference points at the copy of that very entity or part (the
  // second of two same-named entities stays the second); elsewhere it stays as it is.
  const ReferenceFields::Remap toCopies = [&](const ReferenceFields::Ref& r) {
    ReferenceFields::Ref out = r;
    if (auto it = remap.find(r.entity); r.entity && it != remap.end()) out.entity = it->second;
    if (auto it = partCopies.find(r.part); r.part && it != partCopies.end()) out.part = it->second;
    return out;
  };
  for (auto& m : made) {
    ctx.where = "copy of entity '" + m.to->entity().name + "' / " + std::string(m.to->typeName());
    loadFields(*m.to, m.fields, ctx);
    ReferenceFields::write(*m.to, m.refs, toCopies);
    m.to->onLoaded();
  }
  root.setActive(original.activeSelf());
  return root;
}

}  // namespace gloam
