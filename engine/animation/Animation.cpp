#include "engine/animation/Animation.h"

#include "engine/core/Time.h"

namespace Engine {

void Animation::Play() {
  if (!_clips.empty()) Play(_clips.begin()->first);
}

void Animation::Play(const std::string& name) {
  AnimationState& state = State(name);
  if (_playing != &state) Stop();
  _playing = &state;
}

void Animation::Stop() {
  if (_playing) std::exchange(_playing, nullptr)->SetNormalizedTime(0);
}

AnimationState& Animation::State(const std::string& name) {
  const auto clip = _clips.find(name);
  if (clip == _clips.end() || !clip->second) throw std::out_of_range(GetNode().Path() + " has no clip named " + name);
  return _states.try_emplace(name, clip->second, GetNode()).first->second;
}

void Animation::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("clips", _clips);
  fields("playOnEnable", _playsOnEnable);
  fields.Operation("Play", this, static_cast<void (Animation::*)()>(&Animation::Play));
  fields.Operation("Stop", this, &Animation::Stop);
}

void Animation::OnCreate() {
  // Binding them all now reports a mistake in a clip when its scene loads, not when it first plays.
  for (const auto& [name, clip] : _clips) State(name);
}

void Animation::OnEnable() {
  if (!_playsOnEnable) return;
  Play();
  if (_playing) _playing->Pose();
}

void Animation::OnUpdate() {
  if (_playing && _playing->Advance(Time::Delta())) Stop();
}

}  // namespace Engine
