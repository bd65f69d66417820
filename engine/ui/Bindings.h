#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

/// The named operations that a scene ties to one of a component's events. In JSON one of these, or a list of them:
///
///     "OnTapClose"
///     { "operation": "OnTapNumber", "argument": 7, "target": "Panel/Keypad" }
///
/// Without a target it is the nearest node, from the component's own upward, that lists the operation.
class Bindings final {
 public:
  void Call() const;
  /// The value goes to the operations that have no argument of their own.
  void Call(int value) const;
  /// The name of the first operation; empty without any.
  std::string FirstOperation() const { return _calls.empty() ? "" : _calls.front().operation; }

 private:
  friend struct Codec<Bindings>;

  struct Binding {
    Ref<Node> target;
    std::string operation;
    std::shared_ptr<const Json> argument;
  };

  void CallWith(const Json& fallbackArgument) const;
  void Add(const Json& json, const ReadContext& context);

  std::vector<Binding> _calls;
};

template <>
struct Codec<Bindings> {
  static void Read(Bindings& bindings, const Json& json, const ReadContext& context);
  static void Write(const Bindings&, Json&) {}
  static void Copy(Bindings& bindings, const Bindings& from, const Remap& remap);
};

}  // namespace Engine
