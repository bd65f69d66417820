#pragma once

#include "shell/toolkit/easing/Tween.h"

namespace SimpleEasing {

/// Keeps at most one routine or tween running for its owner: a new one replaces the old.
class UniqueCoroutine final {
 public:
  UniqueCoroutine() = default;
  UniqueCoroutine(Engine::Routine body, Engine::Component& host) { ReplaceOrStartCoroutine(std::move(body), host); }

  /// True from the first start on, also when that routine has ended since.
  bool IsRunning() const { return _wasStarted; }
  void StopCoroutine();

  /// The new routine runs to its first wait before the old one is stopped.
  void ReplaceOrStartCoroutine(Engine::Routine body, Engine::Component& host);
  void ReplaceOrStartCoroutine(Engine::RoutineHandle handle);
  void ReplaceOrStartCoroutine(Engine::RoutineHandle handle, Engine::Component& host);
  void ReplaceOrStartTween(Engine::RoutineHandle handle);
  /// Takes a tween that is playing. The one it replaces goes back to the pool without completing.
  void ReplaceOrStartTween(const TweenPtr& tween);

  /// None once the tween has ended or was stopped.
  TweenPtr currentTween() const;
  Engine::Component* callingScript() const { return _callingScript; }

 private:
  Engine::RoutineHandle _coroutine;
  Engine::Ref<Engine::Component> _callingScript;
  bool _wasStarted = false;
  TweenPtr _tween;
  int _tweenRun = 0;
};

namespace CoroutineExtensionMethods {

inline UniqueCoroutine StartUniqueCoroutine(Engine::Component& host, Engine::Routine body) {
  return {std::move(body), host};
}

}  // namespace CoroutineExtensionMethods
}  // namespace SimpleEasing
