/*
 * Holds one routine handle and, for a tween, also the tween with its run number at the time it was
 * taken. Every start ends in the overload that takes a handle alone, which stops the old work
 * before it stores the new.
 */
#include "shell/toolkit/easing/UniqueCoroutine.h"

#include "shell/toolkit/easing/TweenManager.h"

namespace SimpleEasing {

TweenPtr UniqueCoroutine::currentTween() const {
  // A pooled tween can serve again under a new run number: one taken at run 4 that now reports 5
  // counts as ended.
  return _tween && !_tween->IsPooled() && _tween->RunNumber() == _tweenRun ? _tween : nullptr;
}

void UniqueCoroutine::StopCoroutine() {
  // Through the tween, because a repeating one has moved on to another routine.
  if (const TweenPtr tween = currentTween()) tween->StopAndRelease();
  _coroutine.Stop();
}

void UniqueCoroutine::ReplaceOrStartCoroutine(Engine::Routine body, Engine::Component& host) {
  ReplaceOrStartCoroutine(host.StartRoutine(std::move(body)), host);
}

void UniqueCoroutine::ReplaceOrStartCoroutine(Engine::RoutineHandle handle) {
  StopCoroutine();
  _coroutine = std::move(handle);
  _wasStarted = true;
}

void UniqueCoroutine::ReplaceOrStartCoroutine(Engine::RoutineHandle handle, Engine::Component& host) {
  ReplaceOrStartCoroutine(std::move(handle));
  _callingScript = &host;
}

void UniqueCoroutine::ReplaceOrStartTween(Engine::RoutineHandle handle) {
  ReplaceOrStartCoroutine(std::move(handle), TweenManager::instance());
}

void UniqueCoroutine::ReplaceOrStartTween(const TweenPtr& tween) {
  ReplaceOrStartTween(tween->animationRoutine);
  // Set only now, since the stop inside the call above must still see the former tween.
  _tween = tween;
  _tweenRun = tween->RunNumber();
}

}  // namespace SimpleEasing
