/*
 * Reads the operations bound to an event from JSON and invokes them in the order they were listed.
 * Targets are resolved while reading, so a misspelt operation fails there and not at the first
 * tap.
 */
#include "engine/ui/Bindings.h"

#include <nlohmann/json.hpp>

namespace Engine {

void Bindings::Call() const { CallWith(nullptr); }

void Bindings::Call(int value) const { CallWith(value); }

void Bindings::CallWith(const Json& fallbackArgument) const {
  for (const Binding& call : _calls) {
    if (!call.target) continue;
    Log::Guarded([&] { call.target->Invoke(call.operation, call.argument ? *call.argument : fallbackArgument); });
  }
}

void Bindings::Add(const Json& json, const ReadContext& context) {
  Binding call;
  if (json.is_object()) {
    JsonAccess::ForEachMember(json, [&](const std::string& key, const Json& value) {
      if (key == "operation") return ReadValue(value, call.operation);
      if (key == "target") return Codec<Ref<Node>>::Read(call.target, value, context);
      if (key != "argument") throw FieldError("a binding has no " + key);
      // The argument is copied because it outlives the JSON it came from. Copies of the bindings
      // share it, which works since it is const.
      call.argument = std::make_shared<const Json>(value);
    });
  } else {
    ReadValue(json, call.operation);
  }
  // A base template binds nothing by leaving its parameter empty.
  if (call.operation.empty()) return;

  if (!call.target) {
    // Climbs from the starting node until one lists the operation or the parents run out. A target
    // named in the JSON gets no such search and must list the operation itself.
    Codec<Ref<Node>>::Read(call.target, ".", context);
    while (call.target && !call.target->HasOperation(call.operation)) call.target = call.target->Parent();
  }
  if (!call.target || !call.target->HasOperation(call.operation)) {
    throw FieldError("there is no operation " + call.operation);
  }
  _calls.push_back(std::move(call));
}

void Codec<Bindings>::Read(Bindings& bindings, const Json& json, const ReadContext& context) {
  bindings._calls.clear();
  if (!json.is_array()) return bindings.Add(json, context);
  for (const Json& element : json) bindings.Add(element, context);
}

void Codec<Bindings>::Copy(Bindings& bindings, const Bindings& from, const Remap& remap) {
  bindings = from;
  // The plain copy still points at the nodes of the source, so each target is swapped for its
  // counterpart.
  for (Bindings::Binding& call : bindings._calls) call.target = static_cast<Node*>(remap(call.target.Get()));
}

}  // namespace Engine
