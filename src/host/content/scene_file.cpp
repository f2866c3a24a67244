#include "host/content/scene_file.h"

#include <fstream>
#include <sstream>

#include "host/behaviour/behaviour.h"
#include "host/content/content_error.h"
#include "host/content/field_json.h"
#include "host/host.h"
#include "host/scene/scene.h"

namespace gloam {

using nlohmann::json;

json readJsonFile(const std::string& path, const std::string& shownName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(shownName, "", "cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    std::string msg = e.what();
    if (auto p = msg.find("parse error"); p != std::string::npos) msg = msg.substr(p);
    throw ContentError(shownName, lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0), msg);
  } catch (const json::exception& e) {
    throw jsonValueError(shownName, text, e.what());
  }
}

namespace {

constexpr const char* kEntityKeys[] = {"name",     "id",    "tag",   "active",   "static",   "position",
                                       "rotation", "scale", "parts", "children", "template", "override"};

struct PendingPart {
  Part* part;
  const json* fields;
  std::string where;
};

class SceneBuilder {
 public:
  SceneBuilder(Host& host, Scene& scene, std::string file, std::atomic<float>* progress)
      : host_(host), scene_(scene), file_(std::move(file)), progress_(progress) {}

  void build(const json& doc) {
    if (!doc.is_object()) throw ContentError(file_, "", "a scene file is an object with \"entities\"");
    for (auto& [key, _] : doc.items())
      if (key != "settings" && key != "entities") throw ContentError(file_, key, "unknown key");
    if (doc.contains("settings")) settings(doc["settings"]);
    const json& entities = doc.value("entities", json::array());
    if (!entities.is_array()) throw ContentError(file_, "entities", "expected a list");
    total_ = countEntities(entities);
    for (std::size_t i = 0; i < entities.size(); ++i)
      entity(entities[i], nullptr, "entities[" + std::to_string(i) + "]");
    resolveFields();
    for (auto* e : scene_.entities())
      for (auto& p : e->parts()) p->onLoaded();
  }

 private:
  std::size_t countEntities(const json& list) {
    std::size_t n = 0;
    for (auto& e : list) {
      ++n;
      if (e.is_object() && e.contains("children") && e["children"].is_array()) n += countEntities(e["children"]);
    }
    return n;
  }

  void settings(const json& s) {
    if (!s.is_object()) throw ContentError(file_, "settings", "expected an object");
    PhysicsSettings& ps = scene_.physics().settings();
    for (auto& item : s.items()) {
      const std::string& key = item.key();
      const json& v = item.value();
      auto vec = [&](const char* what) {
        if (!v.is_array() || v.size() < 3)
          throw ContentError(file_, "settings." + key, std::string("expected ") + what);
        return Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
      };
      if (key == "gravity") {
        Color c = vec("[x, y, z]");
        ps.gravity = {c.r, c.g, c.b};
      } else if (key == "raysHitTriggers" && v.is_boolean()) {
        ps.raysHitTriggers = v.get<bool>();
      } else if (key == "ambient") {
        atmosphere_.ambient = vec("[r, g, b]");
      } else if (key == "fogColor") {
        atmosphere_.fogColor = vec("[r, g, b]");
      } else if (key == "fogDensity" && v.is_number()) {
        atmosphere_.fogDensity = v.get<float>();
      } else {
        throw ContentError(file_, "settings." + key, "unknown setting or wrong type");
      }
    }
    scene_.atmosphere = atmosphere_;
  }

  // Applies a template: its entity object, then the instance's own keys on top. `chain` holds
  // the templates being expanded, so that one naming itself, directly or through others, is an
  // error rather than endless recursion.
  json expand(const json& e, const std::string& where, std::vector<std::string> chain = {}) {
    if (!e.contains("template")) return e;
    if (!e["template"].is_string()) throw ContentError(file_, where + ".template", "expected a template name");
    const std::string name = e["template"].get<std::string>();
    if (!Assets::isContentPath(name))
      throw ContentError(file_, where + ".template", "template names stay inside content/templates");
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
      std::string loop;
      for (const auto& link : chain) loop += link + " -> ";
      // Named from inside a template file (or by the scene itself when the chain is empty).
      const std::string in = chain.empty() ? file_ : "templates/" + chain.back() + ".json";
      throw ContentError(in, chain.empty() ? where + ".template" : "template",
                         "template '" + name + "' includes itself (" + loop + name + ")");
    }
    const std::string shown = "templates/" + name + ".json";
    json base = readJsonFile(host_.assets.resolve(shown), shown);
    if (!base.is_object()) throw ContentError(shown, "", "a template is an entity object");
    chain.push_back(name);
    if (base.contains("template")) base = expand(base, shown, chain);
    for (auto& [key, v] : e.items())
      if (key != "template" && key != "override") base[key] = v;
    if (e.contains("override")) applyOverrides(base, e["override"], where);
    return base;
  }

  // "override": {"DoorScript": {...}, "Child/AudioSource": {...}} merges into template parts.
  void applyOverrides(json& base, const json& overrides, const std::string& where) {
    for (auto& [path, fields] : overrides.items()) {
      json* target = &base;
      std::string rest = path;
      while (true) {
        auto slash = rest.find('/');
        if (slash == std::string::npos) break;
        const std::string child = rest.substr(0, slash);
        rest = rest.substr(slash + 1);
        json* found = nullptr;
        if (target->contains("children"))
          for (auto& c : (*target)["children"])
            if (c.value("name", "") == child) found = &c;
        if (!found) throw ContentError(file_, where + ".override." + path, "the template has no child '" + child + "'");
        target = found;
      }
      json* part = nullptr;
      if (target->contains("parts"))
        for (auto& p : (*target)["parts"])
          if (p.value("type", "") == rest) {
            part = &p;
            break;
          }
      if (!part) throw ContentError(file_, where + ".override." + path, "the template has no part " + rest);
      for (auto& [k, v] : fields.items()) (*part)[k] = v;
    }
  }

  void entity(const json& raw, Entity* parent, const std::string& where) {
    if (!raw.is_object()) throw ContentError(file_, where, "an entity is an object");
    const json e = expand(raw, where);
    for (auto& [key, _] : e.items())
      if (std::find(std::begin(kEntityKeys), std::end(kEntityKeys), key) == std::end(kEntityKeys))
        throw ContentError(file_, where + "." + key, "unknown entity key");
    const std::string name = e.value("name", "");
    if (name.empty()) throw ContentError(file_, where, "an entity needs a name");
    const std::string label = "entity '" + name + "'";
    Entity& ent = scene_.create(name, parent);
    try {
      if (e.contains("id")) ids_[e["id"].get<std::string>()] = &ent;
      ent.tag = e.value("tag", "");
      ent.isStatic = e.value("static", false);
      ent.setActive(e.value("active", true));
      if (e.contains("position")) ent.localPosition = vec3(e["position"], label + ".position");
      if (e.contains("rotation")) ent.localRotation = fromEuler(vec3(e["rotation"], label + ".rotation"));
      if (e.contains("scale")) ent.localScale = vec3(e["scale"], label + ".scale");
    } catch (const json::exception& ex) {
      throw ContentError(file_, label, ex.what());
    }
    owned_.push_back(std::make_unique<json>(e));
    const json& kept = *owned_.back();
    if (kept.contains("parts")) {
      if (!kept["parts"].is_array()) throw ContentError(file_, label + ".parts", "expected a list");
      for (auto& p : kept["parts"]) part(ent, p, label);
    }
    ++built_;
    // Templates may add children the first count could not see: never report past 0.9.
    if (progress_ && total_)
      progress_->store(0.9f * std::min(1.0f, static_cast<float>(built_) / static_cast<float>(total_)));
    if (kept.contains("children")) {
      if (!kept["children"].is_array()) throw ContentError(file_, label + ".children", "expected a list");
      for (std::size_t i = 0; i < kept["children"].size(); ++i)
        entity(kept["children"][i], &ent, label + ".children[" + std::to_string(i) + "]");
    }
  }

  void part(Entity& ent, const json& p, const std::string& label) {
    if (!p.is_object() || !p.contains("type") || !p["type"].is_string())
      throw ContentError(file_, label + ".parts", "each part is an object with a \"type\"");
    const std::string type = p["type"].get<std::string>();
    const PartKind* kind = host_.registry.find(type);
    if (!kind) throw ContentError(file_, label + "." + type, "unknown part type");
    Part& made = ent.attach(kind->make());
    if (auto* b = dynamic_cast<Behaviour*>(&made)) {
      if (p.contains("enabled")) {
        if (!p["enabled"].is_boolean())
          throw ContentError(file_, label + "." + type + ".enabled", "expected true or false");
        b->setEnabled(p["enabled"].get<bool>());
      }
    }
    pending_.push_back({&made, &p, label + " / " + type});
  }

  void resolveFields() {
    FieldLoadContext ctx;
    ctx.file = file_;
    ctx.assets = &host_.assets;
    ctx.resolve = [this](const std::string& ref) -> Entity* {
      if (!ref.empty() && ref[0] == '#') {
        auto it = ids_.find(ref.substr(1));
        return it == ids_.end() ? nullptr : it->second;
      }
      return scene_.find(ref, true);
    };
    for (auto& pp : pending_) {
      ctx.where = pp.where;
      json fields = *pp.fields;
      fields.erase("type");
      if (dynamic_cast<Behaviour*>(pp.part)) fields.erase("enabled");
      loadFields(*pp.part, fields, ctx);
    }
  }

  Vec3 vec3(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
      throw ContentError(file_, where, "expected [x, y, z]");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  }

  Host& host_;
  Scene& scene_;
  std::string file_;
  std::atomic<float>* progress_;
  Atmosphere atmosphere_;
  std::map<std::string, Entity*> ids_;
  std::vector<PendingPart> pending_;
  std::vector<std::unique_ptr<json>> owned_;
  std::size_t total_ = 0, built_ = 0;
};

}  // namespace

std::unique_ptr<Scene> buildScene(Host& host, const json& doc, const std::string& file, int index,
                                  const std::string& name, std::atomic<float>* progress) {
  auto scene = std::make_unique<Scene>(host, name, index);
  scene->file = file;
  try {
    SceneBuilder(host, *scene, file, progress).build(doc);
  } catch (const json::exception& e) {
    // A value of the wrong kind where the builder did not check it first: still this file's error.
    throw jsonValueError(file, "", e.what());
  }
  return scene;
}

std::unique_ptr<Scene> buildSceneFile(Host& host, const std::string& file, int index, const std::string& name,
                                      std::atomic<float>* progress) {
  json doc = readJsonFile(host.assets.resolve(file), file);
  return buildScene(host, doc, file, index, name, progress);
}

}  // namespace gloam
