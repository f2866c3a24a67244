// Part: anything attached to an entity (collision shape, light, audio source, behaviour, ...).
#pragma once

#include <string_view>

namespace gloam {

class Entity;
class Scene;
class FieldVisitor;
class LintReport;

class Part {
 public:
  virtual ~Part() = default;
  Part() = default;
  Part(const Part&) = delete;
  Part& operator=(const Part&) = delete;

  Entity& entity() const { return *entity_; }
  Scene& scene() const;

  // The registered type name, as written in scene files.
  virtual std::string_view typeName() const = 0;
  // Every authored field, once: loading, dumps, expectations and the inspector use this.
  virtual void describe(FieldVisitor&) {}

  // Host-side lifecycle: the part's entity became active or inactive in the hierarchy,
  // or the part is about to be destroyed. Parts with a presence in a host system
  // (physics, audio) join and leave it here.
  virtual void onActivated() {}
  virtual void onDeactivated() {}
  // All fields and references are in place (after loading or copying).
  virtual void onLoaded() {}
  // The entity (or an ancestor) was asked to be destroyed during play; it is still whole.
  // Not called when a scene is unloaded.
  virtual void onDestroyRequested() {}
  // Reports what this part expects of its scene and does not find (`gloam lint`):
  // missing entities, clips, a splash, text keys to check in every language.
  virtual void lint(LintReport&) const {}

  bool pendingDestroy() const { return pendingDestroy_; }

 private:
  friend class Entity;
  friend class Scene;
  Entity* entity_ = nullptr;
  bool pendingDestroy_ = false;
};

// Declares the type name of a part class; the registry uses it to build and name parts.
#define GLOAM_PART(Type)                               \
 public:                                               \
  static constexpr std::string_view kTypeName = #Type; \
  std::string_view typeName() const override { return kTypeName; }

}  // namespace gloam
