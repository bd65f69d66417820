#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Collider2D;
class Node;

/// A piece of behaviour or looks on a node. Override the steps you need; nothing runs while the node is inactive.
class Component : public Object {
 public:
  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  /// Enabled, on an active node.
  bool IsRunning() const { return _isRunning; }

  /// Runs the routine to its first wait. It ends when this component is destroyed or its node deactivated, and does
  /// not start at all on an inactive node. Disabling the component leaves it running.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Takes this component off its node at the frame's end.
  void Remove();

  /// Lists the fields and named operations; see `Fields`. An override calls its base first.
  virtual void Describe(Fields& fields);
  /// The fields were set from outside: by loading or copying (before `OnCreate`, on inactive nodes too) or by a clip.
  virtual void OnFieldsChanged() {}

  /// A trigger contact of a collider on this node.
  virtual void OnTriggerBegin(Collider2D& /*other*/) {}
  virtual void OnTriggerStay(Collider2D& /*other*/) {}
  virtual void OnTriggerEnd(Collider2D& /*other*/) {}

 protected:
  /// Inside the call that makes the component, or at its node's first activation; disabled components too.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnUpdate` and before a finger can press the node.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  /// Only when `OnCreate` ran. Subscriptions, routines and tweens end by themselves.
  virtual void OnDestroy() {}

  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

  /// The node's rectangle changed its size or pivot.
  virtual void OnRectChanged() {}
  /// A direct child came, went, moved among its siblings, or changed its active flag or size delta.
  virtual void OnChildrenChanged() {}
  virtual void OnParentChanged() {}

 private:
  friend class Node;
  friend class NodeBuilder;
  friend class Routines;
  friend class World;

  // A component that overrides neither drops out of the per-frame lists at the first call.
  virtual void OnUpdate() { _wantsUpdate = false; }
  virtual void OnLateUpdate() { _wantsLateUpdate = false; }

  /// Runs the steps that bring the component in line with its flag and its node.
  void Settle();

  Node* _node = nullptr;
  int _routineCount = 0;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isRunning = false;
  bool _isQueuedForFirstFrame = false;
  bool _hadFirstFrame = false;
  bool _isEnded = false;
  bool _wantsUpdate = true;
  bool _wantsLateUpdate = true;
};

}  // namespace Engine
