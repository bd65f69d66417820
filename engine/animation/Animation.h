#pragma once

#include <map>
#include <string>

#include "engine/animation/AnimationState.h"

namespace Engine {

/// Plays named clips on its node, one at a time, when told to. See `AnimationClip` for their format.
///
///     "Animation": { "clips": { "salt": "Clips/Ingredients/salt" } }
///     "Animation": { "playOnEnable": true, "clips": { "spin": { "wrap": "Loop", "ease": "Linear",
///                    "tracks": { "rotation": [[0, 0], [2, -360]] } } } }
///
/// Operations: "Play", "Stop".
class Animation final : public Component {
 public:
  /// Plays the only clip, or the first by name.
  void Play();
  /// Goes on from the state's time, which is 0 unless it was set since the clip last stopped.
  void Play(const std::string& name);
  /// Rewinds, and leaves the nodes as they stand. A clip that plays once stops by itself.
  void Stop();
  bool IsPlaying() const { return _playing != nullptr; }

  /// Throws std::out_of_range for an unknown name.
  AnimationState& State(const std::string& name);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnUpdate() override;

  std::map<std::string, DataRecord<AnimationClip>> _clips;
  bool _playsOnEnable = false;
  std::map<std::string, AnimationState> _states;
  AnimationState* _playing = nullptr;
};

}  // namespace Engine
