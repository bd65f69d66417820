#pragma once

#include <map>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/DataRecord.h"

namespace Engine {

/// The states of an animator and the ways between them; written in place or named by its path under data/.
///
///     { "initial": "hidden",
///       "parameters": { "Speed": 1, "Mirror": 0 },
///       "states": {
///         "hidden": { "clip": { "tracks": { "scale": [[0, 0]] } }, "on": { "Appear": "appear" } },
///         "appear": { "clip": "Clips/pop", "speed": 2, "next": "idle" },
///         "idle":   { "clip": "Clips/roll", "speedParameter": "Speed", "reverseParameter": "Mirror" } },
///       "on": { "Hide": "hidden" } }
///
/// "on" leads from its state, or at the top from any state, when a trigger is set. "next" leads on when a clip that
/// plays once has ended. A state needs no clip, and what its clip does not key stays as it stands.
struct AnimatorController final {
  /// The state that each trigger leads to.
  using Transitions = std::map<std::string, std::string>;

  struct State {
    void Describe(Fields& fields);

    DataRecord<AnimationClip> clip;
    float speed = 1;
    /// Multiplies the speed.
    std::string speedParameter;
    /// Plays the clip backwards while it is set.
    std::string reverseParameter;
    std::string next;
    Transitions on;
  };

  bool HasTrigger(const std::string& name) const;

  void ReadJson(const Json& json, const ReadContext& context);

  std::string initial;
  /// With their first values; a flag is 0 or 1.
  std::map<std::string, float> parameters;
  std::map<std::string, State> states;
  Transitions on;
};

}  // namespace Engine
