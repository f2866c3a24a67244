// Part: anything attached to an entity (collision shape, light, audio source, behaviour, ...).
#pragma once

#include <string_view>
#include <type_traits>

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

  // The per-frame hooks this part's class overrides (PartHook bits); the scene visits a
  // behaviour only in the passes it has a hook for. Classes declared without GLOAM_PART
  // answer every hook.
  virtual unsigned overriddenHooks() const;
  // One address per class declared with GLOAM_PART (nullptr for others): Entity::get() tells a
  // final class by it without a dynamic_cast, whose type-name comparisons cost more than the rest
  // of most lookups.
  virtual const void* exactClassTag() const { return nullptr; }

 private:
  friend class Entity;
  friend class Scene;
  Entity* entity_ = nullptr;
  bool pendingDestroy_ = false;
};

enum PartHook : unsigned {
  kHookStart = 1,
  kHookFrame = 2,
  kHookPhysicsStep = 4,
  kHookGui = 8,
  kAllHooks = 15,
};
inline unsigned Part::overriddenHooks() const { return kAllHooks; }

namespace part_hooks {
template <class C, class F>
C classOf(F C::*);
// Whether T's `hook` (a member pointer expression) comes from a class other than Root, the
// class that first declares the hooks. A hook T cannot name (declared non-public below Root)
// counts as overridden.
#define GLOAM_PART_HOOK_BIT(T, Root, hook, bit)                                               \
  if constexpr (!requires { &T::hook; })                                                      \
    mask |= bit;                                                                              \
  else if constexpr (!std::is_same_v<decltype(::gloam::part_hooks::classOf(&T::hook)), Root>) \
    mask |= bit;
template <class T>
constexpr unsigned overridden() {
  if constexpr (!requires { typename T::HookRoot; }) {
    return kAllHooks;
  } else {
    using Root = typename T::HookRoot;
    unsigned mask = 0;
    GLOAM_PART_HOOK_BIT(T, Root, onStart, kHookStart)
    GLOAM_PART_HOOK_BIT(T, Root, onFrame, kHookFrame)
    GLOAM_PART_HOOK_BIT(T, Root, onPhysicsStep, kHookPhysicsStep)
    GLOAM_PART_HOOK_BIT(T, Root, onGui, kHookGui)
    return mask;
  }
}
#undef GLOAM_PART_HOOK_BIT
}  // namespace part_hooks

// Declares the type name of a part class; the registry uses it to build and name parts.
#define GLOAM_PART(Type)                                                                        \
 public:                                                                                        \
  static constexpr std::string_view kTypeName = #Type;                                          \
  std::string_view typeName() const override { return kTypeName; }                              \
  unsigned overriddenHooks() const override { return ::gloam::part_hooks::overridden<Type>(); } \
  static const void* partClassTag() {                                                           \
    static const char tag = 0;                                                                  \
    return &tag;                                                                                \
  }                                                                                             \
  const void* exactClassTag() const override { return partClassTag(); }

// Whether a part is a T (or derives from it). For a final class declared with GLOAM_PART this is
// one virtual call and a comparison.
template <class T>
T* partCast(Part* p) {
  if constexpr (std::is_final_v<T> && requires { T::partClassTag(); })
    return p->exactClassTag() == T::partClassTag() ? static_cast<T*>(p) : nullptr;
  else
    return dynamic_cast<T*>(p);
}

}  // namespace gloam
