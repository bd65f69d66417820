/*
 * Reads a state machine and refuses one whose names lead nowhere. The checks run after all fields
 * are read, so states may refer to each other in any order. The animator counts on them when it
 * looks up states and parameters without a test of its own.
 */
#include "engine/animation/AnimatorController.h"

namespace Engine {

void AnimatorController::State::Describe(Fields& fields) {
  fields("clip", clip);
  fields("speed", speed);
  fields("speedParameter", speedParameter);
  fields("reverseParameter", reverseParameter);
  fields("next", next);
  fields("on", on);
}

// Searches all states, not just the current one, so a trigger can be set before the state that
// takes it is reached.
bool AnimatorController::HasTrigger(const std::string& name) const {
  return on.contains(name) ||
         std::ranges::any_of(states, [&](const auto& state) { return state.second.on.contains(name); });
}

void AnimatorController::ReadJson(const Json& json, const ReadContext& context) {
  Fields fields;
  fields("initial", initial);
  fields("parameters", parameters);
  fields("states", states);
  fields("on", on);
  fields.Read(json, context);

  const auto requireState = [this](const std::string& name) {
    if (!states.contains(name)) throw FieldError("there is no state \"" + name + "\"");
  };
  requireState(initial);
  for (const auto& [trigger, target] : on) requireState(target);
  for (const auto& [name, state] : states) {
    for (const auto& [trigger, target] : state.on) requireState(target);
    // Empty means that the state leads nowhere by itself.
    if (!state.next.empty()) requireState(state.next);
    for (const std::string& parameter : {state.speedParameter, state.reverseParameter}) {
      if (!parameter.empty() && !parameters.contains(parameter)) throw FieldError("there is no parameter " + parameter);
    }
  }
}

}  // namespace Engine
