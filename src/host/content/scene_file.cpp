/*
 * Turns a scene document into a live Scene in two passes. The first walks the entity tree depth
 * first: each authored object is stacked on its templates, an Entity is created, its parts are
 * attached without their fields, and overrides travel down towards the part they name. The second,
 * in finish(), loads the fields of the queued parts, once the entities and ids they may refer to
 * exist, and then calls onLoaded(). Between the passes the builder keeps raw pointers into the
 * JSON, so the documents must stay alive until the build ends. The first problem ends it with a
 * ContentError.
 */
#include "host/content/scene_file.h"

#include <cmath>
#include <deque>
#include <unordered_map>

#include "host/behaviour/behaviour.h"
#include "host/content/assets.h"
#include "host/content/content_error.h"
#include "host/content/field_json.h"
#include "host/host.h"
#include "host/scene/scene.h"

namespace gloam {

using nlohmann::json;

namespace {

// layersOf() refuses a key that is not listed here, so a new key read by entity() has to be added
// to this list too.
constexpr const char* kEntityKeys[] = {"name",     "id",    "tag",   "active",   "static",   "position",
                                       "rotation", "scale", "parts", "children", "template", "override"};

// The templates a piece of content was reached through, innermost first: a template that
// names one of these would contain itself.
struct Origin {
  // Points at the key inside templates_, which stays put while more templates are added.
  const std::string* name;
  const Origin* outer;
};

// An entity as authored: its own object, then the templates beneath it, nearest first. The
// first object that has a key gives it; the instance's own keys replace the template's.
struct Authored {
  // Slot 0 is the object written in place; the rest leave room for kMaxTemplateChain templates.
  // origins[i] says through which templates layers[i] was reached, and is null for content written
  // in the scene file itself.
  const json* layers[kMaxTemplateChain + 1];
  const Origin* origins[kMaxTemplateChain + 1];
  std::size_t count = 0;
  // Values are taken whole, not merged: an instance with its own "parts" hides the template's
  // entire list, and changing one field of a template's part takes an "override". A key set to
  // JSON null still counts as present.
  const json* find(std::string_view key) const {
    for (std::size_t i = 0; i < count; ++i)
      if (auto it = layers[i]->find(key); it != layers[i]->end()) return &*it;
    return nullptr;
  }
  // The origin of whatever the key's value holds (children come from the layer that has them).
  const Origin* originOf(std::string_view key) const {
    for (std::size_t i = 0; i < count; ++i)
      if (layers[i]->contains(key)) return origins[i];
    return origins[0];
  }
};

// An "override" entry on its way to its part: `rest` is what remains of its path below the
// entity being built ("Handle/AudioSource", then "AudioSource").
struct Override {
  // A view into the override's key in the JSON, shortened at each level without copying.
  std::string_view rest;
  const json* fields;
  const std::string* where;  // where it was written, for errors
};

// A part that is attached but has no fields yet: they wait for resolveFields(), because a
// reference may name an entity that is built later.
struct PendingPart {
  Part* part;
  const json* fields;
  std::vector<const json*> overrides;  // merged over `fields`, later ones winning
  std::string where;
};

// Serves one build() call: the queue, the ids, the name index and the counters are not reset
// afterwards.
class SceneBuilder {
 public:
  SceneBuilder(Host& host, Scene& scene, std::string file, std::atomic<float>* progress)
      : host_(host), scene_(scene), file_(std::move(file)), progress_(progress) {}

  // `doc` must live until this returns, since queued parts point into it; finish() runs inside
  // this call and is the last to read them.
  void build(const json& doc) {
    if (!doc.is_object()) throw ContentError(file_, "", "a scene file is an object with \"entities\"");
    for (auto& [key, _] : doc.items())
      if (key != "settings" && key != "entities") throw ContentError(file_, key, "unknown key");
    if (doc.contains("settings")) settings(doc["settings"]);
    auto entities = doc.find("entities");
    if (entities == doc.end()) return finish();
    if (!entities->is_array()) throw ContentError(file_, "entities", "expected a list");
    total_ = countEntities(*entities);
    for (std::size_t i = 0; i < entities->size(); ++i)
      entity((*entities)[i], nullptr, "entities[" + std::to_string(i) + "]", nullptr, {});
    finish();
  }

 private:
  // Two separate loops, so that when a part's onLoaded() runs, the fields of the other queued
  // parts are loaded as well.
  void finish() {
    resolveFields();
    for (auto* e : scene_.entities())
      for (auto& p : e->parts()) p->onLoaded();
  }

  // Counts without recursion, so that content nested too deeply is refused by entity().
  static std::size_t countEntities(const json& list) {
    // Only entities written in the scene file are counted, not those inside templates: two
    // entities, one of them with three children, give 5.
    std::size_t n = 0;
    std::vector<const json*> lists{&list};
    while (!lists.empty()) {
      const json* l = lists.back();
      lists.pop_back();
      for (auto& e : *l) {
        ++n;
        if (!e.is_object()) continue;
        if (auto c = e.find("children"); c != e.end() && c->is_array()) lists.push_back(&*c);
      }
    }
    return n;
  }

  // Gravity and the ray flag are written straight into the scene's physics settings, so keys left
  // out keep their values there. The atmosphere is gathered in atmosphere_ and assigned whole, so
  // its missing keys take the defaults of Atmosphere.
  void settings(const json& s) {
    if (!s.is_object()) throw ContentError(file_, "settings", "expected an object");
    PhysicsSettings& ps = scene_.physics().settings();
    for (auto& [key, v] : s.items()) {
      const std::string where = "settings." + key;
      if (key == "gravity") {
        Color c = numbers(v, 3, 3, where, "[x, y, z]");
        ps.gravity = {c.r, c.g, c.b};
      } else if (key == "raysHitTriggers") {
        if (!v.is_boolean()) throw ContentError(file_, where, "expected true or false, found " + jsonKindOf(v));
        ps.raysHitTriggers = v.get<bool>();
      } else if (key == "ambient") {
        atmosphere_.ambient = numbers(v, 3, 4, where, "[r, g, b] or [r, g, b, a]");
      } else if (key == "fogColor") {
        atmosphere_.fogColor = numbers(v, 3, 4, where, "[r, g, b] or [r, g, b, a]");
      } else if (key == "fogDensity") {
        if (!v.is_number()) throw ContentError(file_, where, "expected a number, found " + jsonKindOf(v));
        atmosphere_.fogDensity = finite(v.get<double>(), where);
      } else {
        throw ContentError(file_, where, "unknown setting");
      }
    }
    scene_.atmosphere = atmosphere_;
  }

  // A place in the file for messages, put together only when a message needs it: a base (an
  // entity's label) and what follows it (".position").
  struct Place {
    // A reference, so a Place must not outlive the string it was made from; here they are passed
    // as temporaries.
    const std::string& base;
    const char* suffix;
  };
  // The two overloads let the checking templates below take either a finished string or a Place,
  // so that valid content costs no string building.
  static std::string placeText(const std::string& where) { return where; }
  static std::string placeText(const Place& where) { return where.base + where.suffix; }

  // A list of 3 or 4 numbers as a colour (a vector uses r, g, b).
  template <class Where>
  Color numbers(const json& v, std::size_t minN, std::size_t maxN, const Where& where, const char* shape) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN)
      throw ContentError(file_, placeText(where), std::string("expected ") + shape + ", found " + jsonKindOf(v));
    // maxN may be 4 at most, the size of this array. The fourth slot starts at 1, so [0.2, 0.3,
    // 0.4] becomes a colour with alpha 1.
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number())
        throw ContentError(file_, placeText(where) + "[" + std::to_string(i) + "]",
                           std::string("expected a number in ") + shape + ", found " + jsonKindOf(v[i]));
      c[i] = finite(v[i].get<double>(), where);
    }
    return {c[0], c[1], c[2], c[3]};
  }

  template <class Where>
  float finite(double d, const Where& where) const {
    // JSON numbers arrive as doubles, and 1e39 is a fine double but beyond the float range of
    // about 3.4e38. The check follows the narrowing for that reason.
    const float f = static_cast<float>(d);
    if (!std::isfinite(f)) throw ContentError(file_, placeText(where), "the number is too large");
    return f;
  }

  // Gives the template's document, read once per build. The reference stays valid for the whole
  // build because templates_ shares ownership of the document.
  const json& templateDoc(const std::string& name, const std::string& where) {
    if (auto it = templates_.find(name); it != templates_.end()) return *it->second;
    const std::string path = "templates/" + name + ".json";
    // The name is authored text that becomes part of a path, so it is checked before document() is
    // asked to read anything.
    if (!Assets::isContentPath(name) || !Assets::staysInside(host_.assets.contentDir(), path))
      throw ContentError(file_, where + ".template", "template names stay inside content/templates");
    std::shared_ptr<const json> doc = host_.assets.document(path);
    if (!doc->is_object()) throw ContentError(path, "", "a template holds one entity object");
    return *templates_.emplace(name, std::move(doc)).first->second;
  }

  // The instance object, then the template chain under it; refuses a template inside itself.
  Authored layersOf(const json& raw, const Origin* origin, const std::string& where) {
    Authored a;
    a.layers[0] = &raw;
    a.origins[0] = origin;
    a.count = 1;
    const json* cur = &raw;
    std::string curWhere = where;
    // Each turn steps from one object to the template it names. templateDoc() returns only
    // objects, so find() is valid on every step.
    for (auto it = cur->find("template"); it != cur->end(); it = cur->find("template")) {
      if (!it->is_string())
        throw ContentError(file_, curWhere + ".template", "expected a template name, found " + jsonKindOf(*it));
      const std::string& name = it->get_ref<const std::string&>();
      // The walk covers the templates of this chain and those around the entity, so a template
      // whose child names that same template is caught too. It comes before the depth check, so
      // that a cycle is reported as a cycle and not as a deep stack.
      for (const Origin* o = a.origins[a.count - 1]; o; o = o->outer)
        if (*o->name == name)
          throw ContentError(file_, curWhere + ".template", cycleText(name, a.origins[a.count - 1]));
      // The instance takes one slot, which is why the message gives one less than the array's
      // size.
      if (a.count == std::size(a.layers))
        throw ContentError(file_, curWhere + ".template",
                           "templates stack deeper than " + std::to_string(std::size(a.layers) - 1) + " levels");
      cur = &templateDoc(name, curWhere);
      // Linked to the previous origin, so following `outer` leads from this template back to the
      // scene file.
      origins_.push_back({&templates_.find(name)->first, a.origins[a.count - 1]});
      a.layers[a.count] = cur;
      a.origins[a.count] = &origins_.back();
      ++a.count;
      curWhere = "templates/" + name + ".json";
    }
    // Every layer is checked, even for keys that a nearer layer hides, and the message names the
    // object that holds the unknown key.
    for (std::size_t i = 0; i < a.count; ++i)
      for (auto& [key, _] : a.layers[i]->items())
        if (std::find(std::begin(kEntityKeys), std::end(kEntityKeys), key) == std::end(kEntityKeys))
          throw ContentError(file_, (i == 0 ? where : "templates/" + *a.origins[i]->name + ".json") + "." + key,
                             "unknown entity key");
    return a;
  }

  // Builds the chain from the inside outwards and stops at the first repeat: when 'a' uses 'b' and
  // 'b' uses 'a', it grows from "a" to "b → a" to "a → b → a".
  static std::string cycleText(const std::string& name, const Origin* origin) {
    std::string chain = name;
    for (const Origin* o = origin; o; o = o->outer) {
      chain = *o->name + " → " + chain;
      if (*o->name == name) break;
    }
    return "template '" + name + "' contains itself (" + chain + ")";
  }

  // The overrides written on this entity's objects, the deepest template's first, then those
  // that reached it from its parents: later entries win.
  std::vector<Override> overridesOf(const Authored& a, std::vector<Override> inherited, const std::string& where) {
    std::vector<Override> own;
    // Counts down from the deepest template to the instance at 0; the test reads i before lowering
    // it, so the unsigned index stops cleanly after 0.
    for (std::size_t i = a.count; i-- > 0;) {
      auto it = a.layers[i]->find("override");
      if (it == a.layers[i]->end()) continue;
      const std::string layerWhere = i == 0 ? where : "templates/" + *a.origins[i]->name + ".json";
      if (!it->is_object()) throw ContentError(file_, layerWhere + ".override", "expected an object");
      for (auto o = it->begin(); o != it->end(); ++o) {
        // Stored in the builder because Override and its error messages keep a pointer to this
        // text after the function returns.
        wheres_.push_back(layerWhere + ".override." + o.key());
        if (!o->is_object()) throw ContentError(file_, wheres_.back(), "expected an object of fields");
        own.push_back({o.key(), &*o, &wheres_.back()});
      }
    }
    // Inherited entries go last, so an outer instance beats what a nested template says about the
    // same part.
    own.insert(own.end(), inherited.begin(), inherited.end());
    return own;
  }

  // `v` must not be null. The result refers to the string inside the JSON and lives as long as the
  // document.
  template <class Where>
  const std::string& text(const json* v, const Where& where) const {
    if (!v->is_string()) throw ContentError(file_, placeText(where), "expected a text, found " + jsonKindOf(*v));
    return v->get_ref<const std::string&>();
  }
  template <class Where>
  bool flag(const json* v, const Where& where) const {
    if (!v->is_boolean())
      throw ContentError(file_, placeText(where), "expected true or false, found " + jsonKindOf(*v));
    return v->get<bool>();
  }

  // Builds one entity and everything below it. `where` is its position in the file, used until the
  // name is known; after that messages use the label. `inherited` holds the overrides from its
  // ancestors, with paths already relative to this entity.
  void entity(const json& raw, Entity* parent, const std::string& where, const Origin* origin,
              std::vector<Override> inherited) {
    if (!raw.is_object()) throw ContentError(file_, where, "an entity is an object");
    // Checked before any work, as children() calls back into entity() and each level uses stack.
    // Levels that come from templates count as well.
    if (depth_ >= kMaxEntityDepth)
      throw ContentError(file_, where, "entities nest deeper than " + std::to_string(kMaxEntityDepth) + " levels");
    // Lowered again only on a normal return; a throw abandons the whole builder.
    ++depth_;
    const Authored a = layersOf(raw, origin, where);
    const json* nameValue = a.find("name");
    if (!nameValue) throw ContentError(file_, where, "an entity needs a name");
    const std::string& name = text(nameValue, Place{where, ".name"});
    if (name.empty()) throw ContentError(file_, where, "an entity needs a name");
    const std::string label = "entity '" + name + "'";
    Entity& ent = scene_.create(name, parent);
    // A repeated id replaces the earlier entry, so the last entity with it is found, whereas a
    // repeated name leads to the first.
    if (const json* v = a.find("id")) ids_[text(v, Place{label, ".id"})] = &ent;
    if (const json* v = a.find("tag")) ent.tag = text(v, Place{label, ".tag"});
    if (const json* v = a.find("static")) ent.isStatic = flag(v, Place{label, ".static"});
    if (const json* v = a.find("active")) ent.setActive(flag(v, Place{label, ".active"}));
    if (const json* v = a.find("position")) ent.localPosition = vec3(*v, Place{label, ".position"});
    if (const json* v = a.find("rotation")) ent.localRotation = fromEuler(vec3(*v, Place{label, ".rotation"}));
    if (const json* v = a.find("scale")) ent.localScale = vec3(*v, Place{label, ".scale"});

    const std::vector<Override> overrides = overridesOf(a, std::move(inherited), where);
    parts(ent, a.find("parts"), overrides, label);
    ++built_;
    // Templates may add children the first count could not see: never report past 0.9.
    if (progress_ && total_)
      progress_->store(0.9f * std::min(1.0f, static_cast<float>(built_) / static_cast<float>(total_)));
    // Children come after their parent exists, since create() is given the parent.
    children(ent, a, overrides, label);
    --depth_;
  }

  void parts(Entity& ent, const json* list, const std::vector<Override>& overrides, const std::string& label) {
    if (list && !list->is_array()) throw ContentError(file_, label + ".parts", "expected a list");
    // Marks the overrides already given to a part. A second part of the same type therefore gets
    // none, and what stays unmarked is reported below.
    std::vector<bool> used(overrides.size(), false);
    if (list)
      for (auto& p : *list) {
        if (!p.is_object() || !p.contains("type") || !p["type"].is_string())
          throw ContentError(file_, label + ".parts", "each part is an object with a \"type\"");
        const std::string& type = p["type"].get_ref<const std::string&>();
        // Overrides go to the first part of their type, read over the authored object in place.
        std::vector<const json*> laid;
        // Several layers may override the same type; all of them go to this part, in the order
        // overridesOf() set, so the last one wins.
        for (std::size_t i = 0; i < overrides.size(); ++i) {
          if (used[i] || overrides[i].rest != type) continue;
          laid.push_back(overrides[i].fields);
          used[i] = true;
        }
        part(ent, type, p, std::move(laid), label);
      }
    // Entries that still contain a slash belong to a child and are left for children() to place or
    // refuse.
    for (std::size_t i = 0; i < overrides.size(); ++i)
      if (!used[i] && overrides[i].rest.find('/') == std::string_view::npos)
        throw ContentError(file_, *overrides[i].where, "the template has no part " + std::string(overrides[i].rest));
  }

  // Sorts the overrides by child before building any of them, so a path to a child that does not
  // exist is refused first. This also runs without a list, when every child override is an error.
  void children(Entity& ent, const Authored& a, const std::vector<Override>& overrides, const std::string& label) {
    const json* list = a.find("children");
    if (list && !list->is_array()) throw ContentError(file_, label + ".children", "expected a list");
    // Each child override goes to the first child of its name, with that name taken off its path.
    std::vector<std::vector<Override>> passed(list ? list->size() : 0);
    for (const Override& o : overrides) {
      const auto slash = o.rest.find('/');
      if (slash == std::string_view::npos) continue;
      const std::string_view childName = o.rest.substr(0, slash);
      std::size_t i = 0;
      for (; list && i < list->size(); ++i)
        if (authoredName((*list)[i], label) == childName) break;
      if (!list || i == list->size())
        throw ContentError(file_, *o.where, "the template has no child '" + std::string(childName) + "'");
      // "Door/Handle/AudioSource" reaches the child Door as "Handle/AudioSource", and its child
      // Handle as "AudioSource", which parts() then matches by type.
      passed[i].push_back({o.rest.substr(slash + 1), o.fields, o.where});
    }
    if (!list) return;
    // The children may come from a template rather than from the instance, and they must carry
    // that template's origin or a cycle through them would go unseen.
    const Origin* origin = a.originOf("children");
    for (std::size_t i = 0; i < list->size(); ++i)
      entity((*list)[i], &ent, label + ".children[" + std::to_string(i) + "]", origin, std::move(passed[i]));
  }

  // A child's name as an override path sees it: its own, or the one its templates give it.
  std::string_view authoredName(const json& child, const std::string& where) {
    const json* cur = &child;
    // The bound covers the child and a full chain of templates, so the walk ends even if templates
    // name each other in a circle; layersOf() reports that when the child is built.
    for (int i = 0; i <= kMaxTemplateChain && cur->is_object(); ++i) {
      if (auto n = cur->find("name"); n != cur->end())
        return n->is_string() ? std::string_view(n->get_ref<const std::string&>()) : std::string_view();
      auto t = cur->find("template");
      if (t == cur->end() || !t->is_string()) break;
      cur = &templateDoc(t->get_ref<const std::string&>(), where);
    }
    return {};
  }

  // Attaches the part and queues its fields. `p` and the overrides are kept as pointers, not
  // copies.
  void part(Entity& ent, const std::string& type, const json& p, std::vector<const json*> overrides,
            const std::string& label) {
    const PartKind* kind = host_.registry.find(type);
    if (!kind) throw ContentError(file_, label + "." + type, "unknown part type");
    Part& made = ent.attach(kind->make());
    if (auto* b = dynamic_cast<Behaviour*>(&made)) {
      // "enabled" is settled here rather than with the other fields: the last override that has it
      // wins, and the part's own object counts only when no override does.
      const json* enabled = nullptr;
      for (const json* o : overrides)
        if (auto it = o->find("enabled"); it != o->end()) enabled = &*it;
      if (auto it = p.find("enabled"); !enabled && it != p.end()) enabled = &*it;
      if (enabled) b->setEnabled(flag(enabled, label + " / " + type + ".enabled"));
    }
    pending_.push_back({&made, &p, std::move(overrides), label + " / " + type});
  }

  // Names resolve to the first entity of that name in scene order, through an index built once.
  Entity* byName(const std::string& name) {
    // First needed while fields load, when all entities of the file exist; built earlier, the
    // index would miss later ones. emplace() keeps the first entry for a repeated name.
    if (!indexed_) {
      for (Entity* e : scene_.entities()) names_.emplace(e->name, e);
      indexed_ = true;
    }
    auto it = names_.find(name);
    return it == names_.end() ? nullptr : it->second;
  }

  void resolveFields() {
    FieldLoadContext ctx;
    ctx.file = file_;
    ctx.assets = &host_.assets;
    // "#door1" looks up the id "door1"; a text without the leading # is taken as an entity name.
    // An unknown one gives null.
    ctx.resolve = [this](const std::string& ref) -> Entity* {
      if (!ref.empty() && ref[0] == '#') {
        auto it = ids_.find(ref.substr(1));
        return it == ids_.end() ? nullptr : it->second;
      }
      return byName(ref);
    };
    for (auto& pp : pending_) {
      ctx.where = pp.where;
      // Tells loadFields() which key part() has already read for a Behaviour.
      ctx.builderKey = dynamic_cast<Behaviour*>(pp.part) ? "enabled" : "";
      // Moved out, so each queued part can be loaded only once.
      ctx.overrides = std::move(pp.overrides);
      loadFields(*pp.part, *pp.fields, ctx);
    }
  }

  template <class Where>
  Vec3 vec3(const json& j, const Where& where) {
    Color c = numbers(j, 3, 3, where, "[x, y, z]");
    return {c.r, c.g, c.b};
  }

  Host& host_;
  Scene& scene_;
  std::string file_;
  std::atomic<float>* progress_;
  Atmosphere atmosphere_;
  std::map<std::string, Entity*> ids_;
  std::vector<PendingPart> pending_;
  // Keeps every template document alive until the build ends, as layers, overrides and queued
  // parts point into them.
  std::map<std::string, std::shared_ptr<const json>> templates_;
  // This and wheres_ are deques because adding at the end leaves existing elements in place; a
  // vector could move them and break the stored pointers.
  std::deque<Origin> origins_;
  std::deque<std::string> wheres_;
  // The keys are views of the entities' own names, so these must not change while fields are
  // loading.
  std::unordered_map<std::string_view, Entity*> names_;
  bool indexed_ = false;
  int depth_ = 0;
  std::size_t total_ = 0, built_ = 0;
};

}  // namespace

// The file is set on the scene before building, so that it is there for code run by the build;
// copyEntityTree() uses it in its messages. If build() throws, the unfinished scene is destroyed.
// `progress` may be null, and it stops at 0.9 here.
std::unique_ptr<Scene> buildScene(Host& host, const json& doc, const std::string& file, int index,
                                  const std::string& name, std::atomic<float>* progress) {
  auto scene = std::make_unique<Scene>(host, name, index);
  scene->file = file;
  SceneBuilder(host, *scene, file, progress).build(doc);
  return scene;
}

// Holding the shared pointer here keeps the document alive through the build, which reads it by
// raw pointer.
std::unique_ptr<Scene> buildSceneFile(Host& host, const std::string& file, int index, const std::string& name,
                                      std::atomic<float>* progress) {
  const std::shared_ptr<const json> doc = host.assets.document(file);
  return buildScene(host, *doc, file, index, name, progress);
}

}  // namespace gloam
