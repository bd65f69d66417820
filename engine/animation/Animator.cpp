/*
 * Runs a state machine in which each state may have a clip of its own. In a frame at most one
 * trigger is followed, then the current clip advances, and its end may lead on to the next state.
 * Triggers wait in a set until a transition uses them up. The clips are bound once, on creation,
 * and rewound whenever their state is entered.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"

namespace Engine {

void Animator::SetTrigger(const std::string& name) {
  if (_controller && _controller->HasTrigger(name)) {
    _triggers.insert(name);
  } else {
    Log::Error("The animator of [{}] has no trigger [{}]", GetNode().Path(), name);
  }
}

void Animator::SetFloat(const std::string& name, float value) {
  if (_controller && _controller->parameters.contains(name)) {
    _parameters[name] = value;
  } else {
    Log::Error("The animator of [{}] has no parameter [{}]", GetNode().Path(), name);
  }
}

void Animator::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("controller", _controller);
  fields("speed", _speed);
  fields.Operation("SetTrigger", this, &Animator::SetTrigger);
}

void Animator::OnCreate() {
  if (!_controller) return;
  // insert leaves existing entries alone, so a value set earlier is not replaced by the
  // controller's first value.
  _parameters.insert(_controller->parameters.begin(), _controller->parameters.end());
  for (const auto& [name, state] : _controller->states) {
    if (state.clip) _clips.try_emplace(name, state.clip, GetNode());
  }
}

void Animator::OnEnable() {
  if (_controller) Enter(_controller->initial);
}

void Animator::OnUpdate() {
  if (!_controller) return;
  // The state's own transitions come before the general ones, and a second trigger waits for a
  // later frame.
  if (!FollowTrigger(_controller->states.at(_current).on)) FollowTrigger(_controller->on);

  // Looked up again, because a trigger may just have changed the state.
  const AnimatorController::State& state = _controller->states.at(_current);
  AnimationState* clip = CurrentClip();
  if (clip) clip->speed = SpeedOf(state);
  // A state without a clip counts as ended at once and passes on to its next state in the same
  // frame.
  const bool hasEnded = !clip || clip->Advance(Time::Delta());
  if (hasEnded && !state.next.empty()) Enter(state.next);
}

bool Animator::FollowTrigger(const AnimatorController::Transitions& transitions) {
  for (const auto& [trigger, target] : transitions) {
    // Erasing both tests the trigger and uses it up. With several set, the first by name wins, as
    // the map is sorted.
    if (_triggers.erase(trigger) == 0) continue;
    Enter(target);
    return true;
  }
  return false;
}

void Animator::Enter(const std::string& state) {
  // This has to come before `_current` changes, since CurrentClip() goes by it.
  if (AnimationState* left = CurrentClip()) left->RemoveOffsets();
  _current = state;
  if (AnimationState* entered = CurrentClip()) {
    // A clip that runs backwards starts at its end.
    entered->SetNormalizedTime(SpeedOf(_controller->states.at(state)) < 0 ? 1 : 0);
    entered->Pose();
  }
}

float Animator::SpeedOf(const AnimatorController::State& state) const {
  const float factor = state.speedParameter.empty() ? 1 : _parameters.at(state.speedParameter);
  // `at` relies on the controller having checked these names when it was read.
  const bool isReversed = !state.reverseParameter.empty() && _parameters.at(state.reverseParameter) != 0;
  return _speed * state.speed * (isReversed ? -factor : factor);
}

AnimationState* Animator::CurrentClip() {
  const auto clip = _clips.find(_current);
  return clip == _clips.end() ? nullptr : &clip->second;
}

}  // namespace Engine
