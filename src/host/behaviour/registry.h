// Registry: type names to factories, and the operations that UI content binds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/behaviour/behaviour.h"

namespace gloam {

// The argument a UI binding passes: none, one int, float or text.
using OperationArg = std::variant<std::monostate, int, float, std::string>;

enum class ArgKind { None, Int, Float, Text };

struct Operation {
  ArgKind arg = ArgKind::None;
  std::function<void(Part&, const OperationArg&)> call;
};

struct PartKind {
  std::string name;
  bool isBehaviour = false;
  std::string subsystem;  // folder that registered it, for listings and docs
  std::function<std::unique_ptr<Part>()> make;
  std::map<std::string, Operation, std::less<>> operations;
};

class Registry {
 public:
  // Registers T under its type name. A second registration under one name is refused: the
  // first would silently lose its factory and content would build the wrong class.
  template <class T>
  PartKind& add(std::string subsystem) {
    PartKind& k = kinds_[std::string(T::kTypeName)];
    if (k.make) throw std::logic_error(twiceMessage(T::kTypeName, k.subsystem, subsystem));
    k.name = std::string(T::kTypeName);
    k.isBehaviour = std::is_base_of_v<Behaviour, T>;
    k.subsystem = std::move(subsystem);
    k.make = [] { return std::make_unique<T>(); };
    return k;
  }

  // Registers T in place of whatever holds its name (tests put stand-ins for real classes).
  template <class T>
  PartKind& replace(std::string subsystem) {
    kinds_.erase(std::string(T::kTypeName));
    return add<T>(std::move(subsystem));
  }

  // Binds a member operation of T under `name`.
  template <class T>
  void operation(std::string name, void (T::*fn)()) {
    kind<T>().operations[std::move(name)] = {ArgKind::None,
                                             [fn](Part& p, const OperationArg&) { (static_cast<T&>(p).*fn)(); }};
  }
  template <class T>
  void operation(std::string name, void (T::*fn)(int)) {
    kind<T>().operations[std::move(name)] = {
        ArgKind::Int, [fn](Part& p, const OperationArg& a) { (static_cast<T&>(p).*fn)(std::get<int>(a)); }};
  }
  template <class T>
  void operation(std::string name, void (T::*fn)(float)) {
    kind<T>().operations[std::move(name)] = {
        ArgKind::Float, [fn](Part& p, const OperationArg& a) { (static_cast<T&>(p).*fn)(std::get<float>(a)); }};
  }
  template <class T>
  void operation(std::string name, void (T::*fn)(std::string)) {
    kind<T>().operations[std::move(name)] = {
        ArgKind::Text, [fn](Part& p, const OperationArg& a) { (static_cast<T&>(p).*fn)(std::get<std::string>(a)); }};
  }
  template <class T>
  void operation(std::string name, void (T::*fn)(const std::string&)) {
    kind<T>().operations[std::move(name)] = {
        ArgKind::Text, [fn](Part& p, const OperationArg& a) { (static_cast<T&>(p).*fn)(std::get<std::string>(a)); }};
  }

  const PartKind* find(std::string_view name) const;
  std::vector<const PartKind*> all() const;

 private:
  template <class T>
  PartKind& kind() {
    auto it = kinds_.find(T::kTypeName);
    if (it == kinds_.end()) return add<T>("");
    return it->second;
  }
  static std::string twiceMessage(std::string_view name, const std::string& first, const std::string& second);
  std::map<std::string, PartKind, std::less<>> kinds_;
};

// Calls a bound operation, converting the argument to the operation's kind.
// Returns an error text when the operation is unknown or the argument does not fit.
std::optional<std::string> callOperation(const Registry& registry, Part& target, std::string_view op,
                                         const OperationArg& arg);

}  // namespace gloam
