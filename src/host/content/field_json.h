// Fields to and from JSON: the loader that scene files, templates and playtests use, and
// the dumper behind dumps, expectations and the field reference.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/behaviour/fields.h"

namespace gloam {

class Scene;
class Assets;

// Resolves a reference written in content ("Name" or "#id") to an entity; null when unknown.
using EntityResolver = std::function<Entity*(const std::string&)>;

struct FieldLoadContext {
  std::string file;   // for errors
  std::string where;  // e.g. "entity 'Door1' / DoorScript"
  EntityResolver resolve;
  Assets* assets = nullptr;
  bool allowUnknown = false;    // playtest setters may name only some fields
  std::string_view builderKey;  // a key the caller reads itself ("enabled" of a behaviour)
  // Objects of fields laid over the top-level object, later ones winning (template overrides):
  // read in place rather than merged into a copy.
  std::vector<const nlohmann::json*> overrides;
};

// Reads the fields of `part` from `object` (a JSON object whose keys are field names; "type"
// is ignored). Throws ContentError naming file, place and field on an unknown key, a value
// of the wrong type, or a reference that does not resolve.
void loadFields(Part& part, const nlohmann::json& object, const FieldLoadContext& ctx);

// Loads any described struct (used by loadFields and tests).
void loadDescribed(const std::function<void(FieldVisitor&)>& describe, const nlohmann::json& object,
                   const FieldLoadContext& ctx);

// Every field of `part` as JSON: references as entity names, assets as paths.
nlohmann::json dumpFields(Part& part);

// Every field in declaration order (for the field reference of a freshly made part).
nlohmann::ordered_json describeDefaults(Part& part);

// Sets one bool field by name (false when the part has no such bool field).
bool setBoolField(Part& part, std::string_view name, bool value);

}  // namespace gloam
