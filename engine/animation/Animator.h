#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimatorController.h"

namespace Engine {

/// Runs an `AnimatorController` on its node, from the initial state each time it is enabled. Disabling it leaves the
/// nodes as they stand. An unknown trigger or parameter is logged as an error.
///
///     "Animator": { "controller": "Animators/NextButton", "speed": 1 }
///
/// Operation: "SetTrigger".
class Animator final : public Component {
 public:
  /// It stays set until a state takes it, in the next frame at the earliest, or until the animator is disabled.
  void SetTrigger(const std::string& name);
  void SetFloat(const std::string& name, float value);
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }

  /// Multiplies the speed of every state.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  const std::string& CurrentState() const { return _current; }
  bool IsInState(const std::string& name) const { return _current == name; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _triggers.clear(); }
  void OnUpdate() override;

  bool FollowTrigger(const AnimatorController::Transitions& transitions);
  void Enter(const std::string& state);
  float SpeedOf(const AnimatorController::State& state) const;
  AnimationState* CurrentClip();

  DataRecord<AnimatorController> _controller;
  float _speed = 1;
  std::map<std::string, AnimationState> _clips;
  std::map<std::string, float> _parameters;
  std::set<std::string> _triggers;
  std::string _current;
};

}  // namespace Engine
