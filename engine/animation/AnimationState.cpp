/*
 * Plays one clip on the nodes below a root. Each track is bound to a setter once, at construction,
 * while the target of an event is looked up at every call. The running time is kept unwrapped,
 * except that a clip that plays once is clamped to its ends. A jump only sets the time and a flag;
 * the next advance then poses the nodes and includes the events at the landing point.
 */
#include "engine/animation/AnimationState.h"

namespace Engine {
namespace {

Node* FindTarget(Node& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

}  // namespace

AnimationState::AnimationState(DataRecord<AnimationClip> clip, Node& root) : _clip(std::move(clip)), _root(&root) {
  for (const AnimationClip::Track& track : _clip->tracks) {
    Node* node = FindTarget(root, track.target);
    if (PropertySetter set = node ? BindProperty(*node, track) : nullptr) {
      // The binding points into the clip's own list of tracks, which must therefore stay as it is
      // while this state lives.
      _bindings.push_back({&track, std::move(set)});
    } else {
      Log::Error("A clip of [{}] keys the unknown property [{}:{}]", root.Path(), track.target, track.property);
    }
  }
  for (const AnimationClip::Cue& cue : _clip->events) {
    const Node* node = FindTarget(root, cue.target);
    if (!node || !node->HasOperation(cue.name))
      Log::Error("A clip of [{}] calls the unknown operation [{}:{}]", root.Path(), cue.target, cue.name);
  }
}

float AnimationState::NormalizedTime() const { return Length() > 0 ? static_cast<float>(_time / Length()) : 0; }

void AnimationState::SetNormalizedTime(float time) {
  _time = static_cast<double>(time) * Length();
  _hasJumped = true;
}

void AnimationState::Pose() {
  const float time = _clip->Wrapped(_time, _clip->wrap);
  for (const auto& [track, set] : _bindings) set(track->keys.ValueAt(time, _clip->ease), track->keys.IndexAt(time));
}

void AnimationState::RemoveOffsets() {
  for (const auto& [track, set] : _bindings) {
    if (track->property == "offset") set(Vec4(0), 0);
  }
}

bool AnimationState::Advance(float seconds) {
  const bool playsOnce = _clip->wrap == AnimationClip::Wrap::Once;
  const double from = _time, step = seconds * speed;
  const double to = playsOnce ? std::clamp<double>(from + step, 0, Length()) : from + step;
  // The flag is cleared and the new time stored before any event runs, so that an event which
  // jumps elsewhere is neither overwritten nor forgotten.
  const bool hadJumped = std::exchange(_hasJumped, false);
  _time = to;
  // A clip that stands still leaves its nodes to others, and costs nothing.
  if (hadJumped || to != from) {
    Pose();
    for (const AnimationClip::Cue* cue : _clip->EventsBetween(from, to, hadJumped, _clip->wrap)) Call(*cue);
  }
  // An event may have moved it.
  return playsOnce && !_hasJumped && ((step > 0 && to == Length()) || (step < 0 && to == 0));
}

void AnimationState::Call(const AnimationClip::Cue& cue) const {
  // A missing node is passed over quietly, as the constructor has already logged it.
  if (Node* node = FindTarget(*_root, cue.target)) {
    Log::Guarded([&] { cue.argument ? node->Invoke(cue.name, *cue.argument) : node->Invoke(cue.name); });
  }
}

}  // namespace Engine
