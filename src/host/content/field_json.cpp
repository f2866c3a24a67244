/*
 * Moves data between JSON and whatever describes its fields to a FieldVisitor. JsonLoader writes
 * JSON values into the fields, JsonDumper writes the fields into JSON, and BoolSetter changes a
 * single bool. Loader and dumper each keep a stack that beginList and beginObject push and endList
 * and endObject pop, so these calls must pair up. Loading goes through loadDescribed, which lets
 * the fields take their values first and then calls finish(), where keys that no field took become
 * errors unless allowUnknown is set. A field that the JSON does not name keeps the value it had.
 */
#include "host/content/field_json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "host/audio/audio.h"
#include "host/content/assets.h"
#include "host/content/content_error.h"
#include "host/content/json_file.h"
#include "host/scene/entity.h"

namespace gloam {

using nlohmann::json;

namespace {

// Visits fields against a JSON object; list elements are read by position.
class JsonLoader final : public FieldVisitor {
 public:
  // The loader keeps pointers into `root` and a reference to `ctx`; both must stay alive and
  // unchanged until finish() has run. The first frame has an empty label, so top-level fields are
  // named without a leading dot.
  JsonLoader(const json& root, const FieldLoadContext& ctx) : ctx_(ctx) {
    frames_.reserve(4);
    frames_.push_back({&root, 0, false, {}, ""});
    // Each field found is noted once: room for all of them at the start, not grown field by field.
    frames_.back().seen.reserve(root.size() + ctx.overrides.size());
  }

  // Must run after all fields were visited, since a key counts as unknown when no field took it.
  // `seen` holds names, not sources, so a base value hidden by an override still counts as known.
  // Overrides are checked against the same list, which catches a misspelt key in them too.
  void finish() {
    if (ctx_.allowUnknown) return;
    const Frame& f = frames_.front();
    auto check = [&](const json& object) {
      for (auto& [key, _] : object.items())
        if (key != "type" && (ctx_.builderKey.empty() || key != ctx_.builderKey) && !seen(f, key)) unknown(f, key);
    };
    check(*f.node);
    for (const json* o : ctx_.overrides) check(*o);
  }

  void field(std::string_view n, bool& v) override {
    read(
        n, v,
        [](const json& j, bool& o) {
          if (!j.is_boolean()) return false;
          o = j.get<bool>();
          return true;
        },
        "true or false");
  }
  void field(std::string_view n, int& v) override {
    read(
        n, v,
        [](const json& j, int& o) {
          if (!j.is_number()) return false;
          // Whole numbers only, and only those an int holds: 1e10 is not silently cut.
          const double d = j.get<double>();
          // A double holds every int exactly, so these comparisons are exact. 3.0 passes as 3,
          // while 2.5 fails because its floor is 2.
          if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            return false;
          o = j.is_number_float() ? static_cast<int>(d) : j.get<int>();
          return true;
        },
        "a whole number");
  }
  void field(std::string_view n, float& v) override {
    read(
        n, v,
        [](const json& j, float& o) {
          // Tested after conversion to float: 1e39 is finite as a double but becomes infinite as a
          // float, so it is refused.
          if (!j.is_number() || !std::isfinite(j.get<float>())) return false;
          o = j.get<float>();
          return true;
        },
        "a number");
  }
  void field(std::string_view n, std::string& v) override {
    read(
        n, v,
        [](const json& j, std::string& o) {
          if (!j.is_string()) return false;
          o = j.get<std::string>();
          return true;
        },
        "a text");
  }
  void choice(std::string_view n, int& v, int count) override {
    read(
        n, v,
        [count](const json& j, int& o) {
          // Stricter than the int field: 2.0 is refused because it is not stored as an integer.
          // With a count of 3, the values 0, 1 and 2 pass. An unsigned value too large for long
          // long turns negative in the conversion and fails the first test.
          if (!j.is_number_integer() || j.get<long long>() < 0 || j.get<long long>() >= count) return false;
          o = j.get<int>();
          return true;
        },
        [count] { return "a whole number from 0 to " + std::to_string(count - 1); });
  }
  void choice(std::string_view n, std::string& v, std::initializer_list<std::string_view> names) override {
    read(
        n, v,
        [names](const json& j, std::string& o) {
          if (!j.is_string() || std::find(names.begin(), names.end(), j.get_ref<const std::string&>()) == names.end())
            return false;
          o = j.get<std::string>();
          return true;
        },
        [names] {
          std::string known;
          for (auto name : names) known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
          return "one of " + known;
        });
  }
  void field(std::string_view n, Vec2& v) override {
    // Writes both numbers through &o.x, which relies on x and y being adjacent floats in that
    // order. Vec3 and Rect are filled the same way, so their member order matters as well.
    read(
        n, v, [](const json& j, Vec2& o) { return floats(j, 2, 2, &o.x); }, "[x, y]");
  }
  void field(std::string_view n, Vec3& v) override {
    read(
        n, v, [](const json& j, Vec3& o) { return floats(j, 3, 3, &o.x); }, "[x, y, z]");
  }
  void field(std::string_view n, Quat& v) override {
    read(
        n, v,
        [](const json& j, Quat& o) {
          Vec3 e;
          if (!floats(j, 3, 3, &e.x)) return false;
          o = fromEuler(e);
          return true;
        },
        "Euler degrees [x, y, z]");
  }
  void field(std::string_view n, Color& v) override {
    read(
        n, v,
        [](const json& j, Color& o) {
          float c[4] = {o.r, o.g, o.b, 1};
          if (j.is_string()) return parseHex(j.get<std::string>(), o);
          if (!floats(j, 3, 4, c)) return false;
          // Three numbers set the alpha to 1 rather than keeping the colour's earlier alpha.
          o = {c[0], c[1], c[2], j.size() == 4 ? c[3] : 1.0f};
          return true;
        },
        "[r, g, b], [r, g, b, a], \"#rrggbb\" or \"#rrggbbaa\"");
  }
  void field(std::string_view n, Rect& v) override {
    read(
        n, v, [](const json& j, Rect& o) { return floats(j, 4, 4, &o.x); }, "[x, y, width, height]");
  }
  void field(std::string_view n, Entity*& v) override {
    const json* j = take(n);
    if (!j) return;
    // Null in the JSON clears the reference, while an absent field keeps it. When the name does
    // not resolve, the exception leaves `v` as it was.
    v = resolveEntity(*j);
  }
  void field(std::string_view n, const AudioClip*& v) override {
    const json* j = take(n);
    if (!j) return;
    if (j->is_null()) {
      v = nullptr;
      return;
    }
    if (!j->is_string()) fail("expected a sound file path");
    // Without assets the value's type is still checked, but the field keeps its old pointer.
    if (!ctx_.assets) return;
    try {
      v = ctx_.assets->clip(j->get<std::string>());
    } catch (const ContentError& e) {
      // Thrown again so that the error names the field that asked for the clip; the asset's own
      // message is kept as the text.
      fail(e.what());
    }
  }
  void field(std::string_view n, const Texture*& v) override {
    const json* j = take(n);
    if (!j) return;
    if (j->is_null()) {
      v = nullptr;
      return;
    }
    if (!j->is_string()) fail("expected a texture file path");
    if (!ctx_.assets) return;
    try {
      v = ctx_.assets->texture(j->get<std::string>());
    } catch (const ContentError& e) {
      fail(e.what());
    }
  }
  void partRef(std::string_view n, Part*& v, const PartClass& cls) override {
    const json* j = take(n);
    if (!j) return;
    Entity* e = resolveEntity(*j);
    if (!e) {
      v = nullptr;
      return;
    }
    // Content names only the entity, so the first part in the entity's order that matches the
    // class is taken, even when several would match.
    for (auto& p : e->parts())
      if (cls.matches(p.get())) {
        v = p.get();
        return;
      }
    fail("entity '" + e->name + "' has no " + std::string(cls.name));
  }
  // Replaces `size` with the authored length, which tells the caller how many elements to visit.
  // On false nothing was pushed and `size` is unchanged, so endList must not follow.
  bool beginList(std::string_view n, std::size_t& size) override {
    const json* j = take(n);
    if (!j) return false;
    if (!j->is_array()) fail("expected a list");
    size = j->size();
    // The label is worked out while the parent is still the top frame; the elements' places are
    // then built on it.
    frames_.push_back({j, 0, true, {}, currentLabel()});
    return true;
  }
  void endList() override { frames_.pop_back(); }
  bool beginObject(std::string_view n) override {
    const json* j = take(n);
    if (!j) return false;
    if (!j->is_object()) fail("expected an object");
    frames_.push_back({j, 0, false, {}, currentLabel()});
    frames_.back().seen.reserve(j->size());
    return true;
  }
  // Checks a nested object as soon as its fields are done, because its frame and its `seen` list
  // are about to go. "type" and the builder key are excused only at the top level, not here.
  void endObject() override {
    Frame& f = frames_.back();
    if (!ctx_.allowUnknown)
      for (auto& [key, _] : f.node->items())
        if (!seen(f, key)) unknown(f, key);
    frames_.pop_back();
  }

 private:
  struct Frame {
    const json* node;
    // The next element to hand out when `list` is true; not used for objects.
    std::size_t index;
    bool list;
    std::vector<std::string_view> seen;  // field names are literals of describe()
    std::string label;
  };

  // May have written some of `out` before it returns false, so callers pass a temporary and copy
  // it only on success.
  static bool floats(const json& j, std::size_t minN, std::size_t maxN, float* out) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number() || !std::isfinite(j[i].get<float>())) return false;
      out[i] = j[i].get<float>();
    }
    return true;
  }
  // "#rrggbb" or "#rrggbbaa", every digit hexadecimal.
  static bool parseHex(const std::string& s, Color& o) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    auto digit = [](char c) {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 1; i < s.size(); i += 2) {
      const int hi = digit(s[i]), lo = digit(s[i + 1]);
      if (hi < 0 || lo < 0) return false;
      // The index i runs over 1, 3, 5, 7, so i / 2 gives channels 0 to 3. "#ff8000" yields 255/255
      // = 1, 128/255 = about 0.502 and 0, and the alpha stays at the 1 set above.
      c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    o = {c[0], c[1], c[2], c[3]};
    return true;
  }

  static bool seen(const Frame& f, std::string_view key) {
    return std::find(f.seen.begin(), f.seen.end(), key) != f.seen.end();
  }

  // The place of the field last taken, such as "states[2].name"; made only when it is needed.
  std::string currentLabel() const {
    const std::string& base = frames_.back().label;
    // Inside the list "states" the third element is "states[2]"; an object opened there takes that
    // as its label, so its field becomes "states[2].name".
    if (inList_) return base + "[" + std::to_string(index_) + "]";
    return base.empty() ? std::string(name_) : base + "." + std::string(name_);
  }

  // The JSON value for this field, or null when the field is not authored.
  const json* take(std::string_view n) {
    Frame& f = frames_.back();
    // Recorded before the lookup, so that fail() and currentLabel() speak of this field until the
    // next take().
    name_ = n;
    inList_ = f.list;
    if (f.list) {
      index_ = f.index;
      // List elements ignore the given name and are read in turn. Past the end the result is null,
      // which leaves the element's value alone.
      return f.index < f.node->size() ? &(*f.node)[f.index++] : nullptr;
    }
    const json* found = nullptr;
    // At the top, the last override that names the field gives it, else the object itself.
    if (frames_.size() == 1)
      for (auto o = ctx_.overrides.rbegin(); o != ctx_.overrides.rend() && !found; ++o)
        if (auto it = (*o)->find(n); it != (*o)->end()) found = &*it;
    if (!found)
      if (auto it = f.node->find(n); it != f.node->end()) found = &*it;
    if (found) f.seen.push_back(n);
    return found;
  }

  // `expected` names what the field takes, for the message: a text, or a function that makes
  // one only when it is needed.
  template <class T, class Fn, class Expected>
  void read(std::string_view n, T& v, Fn parse, const Expected& expected) {
    const json* j = take(n);
    if (!j) return;
    // Parsing works on a copy, so a value that is refused cannot leave the field half changed.
    T tmp = v;
    if (!parse(*j, tmp)) {
      std::string what;
      if constexpr (std::is_invocable_v<Expected>)
        what = expected();
      else
        what = expected;
      fail("expected " + what + ", found " + jsonShown(*j));
    }
    v = tmp;
  }

  Entity* resolveEntity(const json& j) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) fail("expected an entity name");
    // With no resolver set, each name fails as unknown; only null is then accepted.
    Entity* e = ctx_.resolve ? ctx_.resolve(j.get<std::string>()) : nullptr;
    if (!e) fail("no entity named '" + j.get<std::string>() + "'");
    return e;
  }

  // Takes the frame and key explicitly, because name_ still holds the last field taken and not the
  // key at fault.
  [[noreturn]] void unknown(const Frame& f, const std::string& key) const {
    throw ContentError(ctx_.file, ctx_.where + "." + (f.label.empty() ? key : f.label + "." + key), "unknown field");
  }

  // Uses the place of the last take(), so it must be called before another field is read.
  [[noreturn]] void fail(const std::string& msg) const {
    const std::string field = currentLabel();
    throw ContentError(ctx_.file, ctx_.where + "." + field, msg);
  }

  const FieldLoadContext& ctx_;
  std::vector<Frame> frames_;
  std::string_view name_;  // the field last taken: its name, or its index in a list
  // Kept apart from the frame's index, which take() has already moved on to the next element by
  // the time an error is reported.
  std::size_t index_ = 0;
  bool inList_ = false;
};

// Writes fields into a JSON object (sorted, or in declaration order with ordered_json).
template <class json>
class JsonDumper final : public FieldVisitor {
 public:
  // `root` must already be a JSON object, since fields are stored in it by name, and it must
  // outlive the dumper.
  explicit JsonDumper(json& root) { stack_.push_back(&root); }
  void field(std::string_view n, bool& v) override { put(n, v); }
  void field(std::string_view n, int& v) override { put(n, v); }
  void field(std::string_view n, float& v) override { put(n, v); }
  void field(std::string_view n, std::string& v) override { put(n, v); }
  void field(std::string_view n, Vec2& v) override { put(n, json::array({v.x, v.y})); }
  void field(std::string_view n, Vec3& v) override { put(n, json::array({v.x, v.y, v.z})); }
  void field(std::string_view n, Quat& v) override {
    // Written as Euler angles because the loader reads a rotation in that form.
    Vec3 e = toEuler(v);
    put(n, json::array({e.x, e.y, e.z}));
  }
  void field(std::string_view n, Color& v) override { put(n, json::array({v.r, v.g, v.b, v.a})); }
  void field(std::string_view n, Rect& v) override { put(n, json::array({v.x, v.y, v.width, v.height})); }
  void field(std::string_view n, Entity*& v) override { put(n, v ? json(v->name) : json(nullptr)); }
  void field(std::string_view n, const AudioClip*& v) override { put(n, v ? json(v->path) : json(nullptr)); }
  void field(std::string_view n, const Texture*& v) override { put(n, v ? json(v->path) : json(nullptr)); }
  void partRef(std::string_view n, Part*& v, const PartClass&) override {
    // Records the owning entity's name, not which of its parts was meant; the loader finds the
    // part again by class.
    put(n, v ? json(v->entity().name) : json(nullptr));
  }
  // Leaves the size as the caller passed it, where the loader would replace it with the length of
  // the JSON list.
  bool beginList(std::string_view n, std::size_t&) override { return open(n, json::array()); }
  void endList() override { stack_.pop_back(); }
  bool beginObject(std::string_view n) override { return open(n, json::object()); }
  void endObject() override { stack_.pop_back(); }

 private:
  bool open(std::string_view n, json value) {
    json& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(value));
      // Points into the parent's storage, which may move when the parent grows. It stays valid
      // because only the top of the stack is written to, so the parent gains nothing until this
      // child is closed.
      stack_.push_back(&top.back());
    } else {
      top[std::string(n)] = std::move(value);
      stack_.push_back(&top[std::string(n)]);
    }
    return true;
  }
  void put(std::string_view n, json value) {
    json& top = *stack_.back();
    if (top.is_array())
      top.push_back(std::move(value));
    else
      top[std::string(n)] = std::move(value);
  }
  std::vector<json*> stack_;
};

// Writes one bool field by name, ignoring everything else.
class BoolSetter final : public PassingVisitor {
 public:
  BoolSetter(std::string_view name, bool value) : name_(name), value_(value) {}
  bool found = false;
  void field(std::string_view n, bool& v) override {
    // Only top-level fields count: a bool of the same name inside a list or a nested object is
    // passed over.
    if (depth_ == 0 && n == name_) {
      v = value_;
      found = true;
    }
  }
  using PassingVisitor::field;
  // Returns true so that the nested fields are walked and the matching end call brings the depth
  // back down.
  bool beginList(std::string_view, std::size_t&) override {
    ++depth_;
    return true;
  }
  void endList() override { --depth_; }
  bool beginObject(std::string_view) override {
    ++depth_;
    return true;
  }
  void endObject() override { --depth_; }

 private:
  std::string_view name_;
  bool value_;
  int depth_ = 0;
};

}  // namespace

void loadDescribed(const std::function<void(FieldVisitor&)>& describe, const json& object,
                   const FieldLoadContext& ctx) {
  // Looking up and listing keys needs an object, so other kinds are refused before the loader is
  // built.
  if (!object.is_object()) throw ContentError(ctx.file, ctx.where, "expected an object of fields");
  JsonLoader loader(object, ctx);
  describe(loader);
  // Unknown keys surface only here, after the known fields have been written; when this throws,
  // those fields keep their new values.
  loader.finish();
}

void loadFields(Part& part, const json& object, const FieldLoadContext& ctx) {
  loadDescribed([&](FieldVisitor& v) { part.describe(v); }, object, ctx);
}

json dumpFields(Part& part) {
  // Starts as an empty object, so a part that describes no fields gives {} and not null.
  json out = json::object();
  JsonDumper<json> d(out);
  part.describe(d);
  return out;
}

nlohmann::ordered_json describeDefaults(Part& part) {
  // ordered_json keeps keys in the order they are inserted, which here is the order in which
  // describe() visits them.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  JsonDumper<nlohmann::ordered_json> d(out);
  part.describe(d);
  return out;
}

bool setBoolField(Part& part, std::string_view name, bool value) {
  BoolSetter s(name, value);
  part.describe(s);
  // False means that no top-level bool had this name, and then nothing was changed.
  return s.found;
}

}  // namespace gloam
