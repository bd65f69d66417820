#pragma once

#include <vector>

#include "engine/animation/Properties.h"
#include "engine/assets/DataRecord.h"
#include "engine/scene/Node.h"

namespace Engine {

/// A clip bound to the nodes that it moves, with its own time and speed.
class AnimationState final {
 public:
  /// Logs each track and event that finds no target under `root`.
  AnimationState(DataRecord<AnimationClip> clip, Node& root);

  /// In seconds, at speed 1.
  float Length() const { return _clip->length; }
  /// 0 at the start and 1 at the end; it goes on counting while the clip repeats.
  float NormalizedTime() const;
  /// Jumps there without the events on the way. The nodes follow when it next plays.
  void SetNormalizedTime(float time);

  /// 0 holds it; below 0 it plays backwards.
  float speed = 1;

  // For the players.

  /// Puts the nodes where the current time has them.
  void Pose();
  /// Takes back what `offset` tracks have added.
  void RemoveOffsets();
  /// Moves on, poses the nodes and calls the events passed. True when a clip that plays once has reached its end.
  bool Advance(float seconds);

 private:
  struct Binding {
    const AnimationClip::Track* track;
    PropertySetter set;
  };

  void Call(const AnimationClip::Cue& cue) const;

  DataRecord<AnimationClip> _clip;
  Node* _root;
  std::vector<Binding> _bindings;
  double _time = 0;
  /// The events at exactly the current time are still to be called.
  bool _hasJumped = true;
};

}  // namespace Engine
