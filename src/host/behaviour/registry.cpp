/*
 * Looks up part kinds by type name and runs the operations bound to them. callOperation goes from
 * the target's type name to its kind and then to the named operation, converts the argument and
 * makes the call under guardedCall. Lookup and argument errors come back as text, while an
 * exception from the operation is reported by guardedCall and still gives nullopt.
 */
#include "host/behaviour/registry.h"

#include "host/behaviour/guarded_call.h"

namespace gloam {

const PartKind* Registry::find(std::string_view name) const {
  auto it = kinds_.find(name);
  return it == kinds_.end() ? nullptr : &it->second;
}

std::string Registry::twiceMessage(std::string_view name, const std::string& first, const std::string& second) {
  auto by = [](const std::string& s) { return s.empty() ? std::string("an unnamed subsystem") : "'" + s + "'"; };
  return "part type " + std::string(name) + " is registered twice (by " + by(first) + " and by " + by(second) + ")";
}

// The pointers lead into map nodes: later additions leave them valid, but replace() erases the
// node of its name.
std::vector<const PartKind*> Registry::all() const {
  std::vector<const PartKind*> out;
  for (auto& [_, k] : kinds_) out.push_back(&k);
  return out;
}

namespace {
std::optional<OperationArg> convert(const OperationArg& a, ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      // An operation without a parameter accepts any argument and drops it.
      return OperationArg{};
    case ArgKind::Int:
      if (auto* i = std::get_if<int>(&a)) return *i;
      // The cast cuts the fraction off: 2.9 becomes 2 and -2.9 becomes -2.
      if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
      return std::nullopt;
    case ArgKind::Float:
      if (auto* f = std::get_if<float>(&a)) return *f;
      if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
      return std::nullopt;
    case ArgKind::Text:
      if (auto* s = std::get_if<std::string>(&a)) return *s;
      return std::nullopt;
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::string> callOperation(const Registry& registry, Part& target, std::string_view op,
                                         const OperationArg& arg) {
  const PartKind* kind = registry.find(target.typeName());
  if (!kind) return "unknown type " + std::string(target.typeName());
  auto it = kind->operations.find(op);
  if (it == kind->operations.end()) return std::string(target.typeName()) + " has no operation " + std::string(op);
  auto converted = convert(arg, it->second.arg);
  if (!converted)
    return std::holds_alternative<std::monostate>(arg)
               ? "operation " + std::string(op) + " needs an argument and was given none"
               : "operation " + std::string(op) + " takes another kind of argument";
  guardedCall(target, "operation " + std::string(op), [&] { it->second.call(target, *converted); });
  return std::nullopt;
}

}  // namespace gloam
