// FieldVisitor: the one declaration of a part's authored fields. Scene loading, dumps,
// playtest expectations, lint and the inspector are all visitors over describe().
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/math/math.h"
#include "host/scene/part.h"

namespace gloam {

class Entity;
struct AudioClip;
struct Texture;

// Names a part class for a reference field, so a visitor can check what it resolves.
struct PartClass {
  std::string_view name;
  bool (*matches)(const Part*);
};

template <class T>
const PartClass& partClassOf() {
  static const PartClass cls{T::kTypeName, [](const Part* p) { return dynamic_cast<const T*>(p) != nullptr; }};
  return cls;
}

// Field names are the string literals of describe(): a visitor may keep them while it runs.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void field(std::string_view name, bool& v) = 0;
  virtual void field(std::string_view name, int& v) = 0;
  virtual void field(std::string_view name, float& v) = 0;
  virtual void field(std::string_view name, std::string& v) = 0;
  virtual void field(std::string_view name, Vec2& v) = 0;
  virtual void field(std::string_view name, Vec3& v) = 0;
  // Rotations are authored and dumped as Euler degrees.
  virtual void field(std::string_view name, Quat& v) = 0;
  virtual void field(std::string_view name, Color& v) = 0;
  virtual void field(std::string_view name, Rect& v) = 0;
  virtual void field(std::string_view name, Entity*& v) = 0;
  virtual void field(std::string_view name, const AudioClip*& v) = 0;
  virtual void field(std::string_view name, const Texture*& v) = 0;
  virtual void partRef(std::string_view name, Part*& v, const PartClass& cls) = 0;

  // A number that picks one of `count` choices, 0 to count - 1, and a text that must be one
  // of `names`. Loaders refuse anything else; every other visitor sees a plain field.
  virtual void choice(std::string_view name, int& v, int /*count*/) { field(name, v); }
  virtual void choice(std::string_view name, std::string& v, std::initializer_list<std::string_view> /*names*/) {
    field(name, v);
  }

  // Lists: the visitor may change `size` (a loader sets it to the authored length);
  // elements are then visited with an empty name. Returns false to skip the list.
  virtual bool beginList(std::string_view name, std::size_t& size) = 0;
  virtual void endList() = 0;
  // Nested structs (a list of states, a click binding): their own describe() inside.
  virtual bool beginObject(std::string_view name) = 0;
  virtual void endObject() = 0;

  template <class T>
  requires(!std::is_base_of_v<Part, T>) && requires(T& t, FieldVisitor& v) { t.describe(v); }
  void field(std::string_view name, T& object) {
    if (!beginObject(name)) return;
    object.describe(*this);
    endObject();
  }

  template <class T>
  requires std::is_base_of_v<Part, T>
  void field(std::string_view name, T*& ref) {
    Part* p = ref;
    partRef(name, p, partClassOf<T>());
    ref = static_cast<T*>(p);
  }

  template <class T>
  void field(std::string_view name, std::vector<T>& list) {
    std::size_t n = list.size();
    if (!beginList(name, n)) return;
    list.resize(n);
    for (auto& item : list) elementField(item);
    endList();
  }

  // std::vector<bool> hands out proxies; authored bool lists go through a copy.
  void field(std::string_view name, std::vector<bool>& list) {
    std::size_t n = list.size();
    if (!beginList(name, n)) return;
    list.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      bool b = list[i];
      field({}, b);
      list[i] = b;
    }
    endList();
  }

 private:
  template <class T>
  void elementField(T& item) {
    field(std::string_view{}, item);
  }
};

// A visitor that walks every field, list and nested object and does nothing with them: a
// visitor that acts on one kind of field overrides just that one.
class PassingVisitor : public FieldVisitor {
 public:
  void field(std::string_view, bool&) override {}
  void field(std::string_view, int&) override {}
  void field(std::string_view, float&) override {}
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, Vec2&) override {}
  void field(std::string_view, Vec3&) override {}
  void field(std::string_view, Quat&) override {}
  void field(std::string_view, Color&) override {}
  void field(std::string_view, Rect&) override {}
  void field(std::string_view, Entity*&) override {}
  void field(std::string_view, const AudioClip*&) override {}
  void field(std::string_view, const Texture*&) override {}
  void partRef(std::string_view, Part*&, const PartClass&) override {}
  bool beginList(std::string_view, std::size_t&) override { return true; }
  void endList() override {}
  bool beginObject(std::string_view) override { return true; }
  void endObject() override {}
  using FieldVisitor::field;
};

}  // namespace gloam
