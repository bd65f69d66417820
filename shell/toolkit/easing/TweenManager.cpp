#include "shell/toolkit/easing/TweenManager.h"

namespace SimpleEasing {

Engine::RoutineHandle TweenManager::PlayTween(const TweenPtr& tween) {
  const int run = tween->RunNumber();
  const Engine::RoutineHandle handle = StartRoutine(Animate(tween));
  // A tween of no length has completed by now, and its callback may have put it to another use.
  if (tween->RunNumber() == run) tween->animationRoutine = handle;
  return handle;
}

Engine::RoutineHandle TweenManager::ChainTweens(std::vector<TweenPtr> tweens) {
  return StartRoutine(Chain(std::move(tweens)));
}

Engine::Routine TweenManager::Chain(std::vector<TweenPtr> tweens) {
  for (const TweenPtr& tween : tweens) co_await Animate(tween);
}

Engine::Routine TweenManager::Animate(TweenPtr tween) {
  if (tween->type == Tween::TweenType::delay) {
    co_await Engine::Seconds(tween->originalTime);
    co_return;
  }

  const int run = tween->RunNumber();
  const bool takesNoTime = !(tween->restTime > 0);
  while (tween->restTime > 0) {
    tween->Step();
    co_await Engine::EndOfFrame();
    if (tween->RunNumber() != run) co_return;
  }

  // Called through a copy, since the callback may stop the tween, release it and take it from the pool again.
  const Tween::Completion onComplete = tween->OnComplete;
  onComplete();
  if (takesNoTime && tween->repeat != TweenRepeat::Once) co_await Engine::NextFrame();
  if (tween->RunNumber() != run) co_return;

  if (tween->repeat == TweenRepeat::Once) {
    Tween::Release(tween);
  } else {
    CheckRepeat(tween);
  }
}

void TweenManager::CheckRepeat(const TweenPtr& tween) {
  tween->Reset();
  if (tween->repeat == TweenRepeat::PingPong) tween->SwitchTargets();
  if (tween->repeat != TweenRepeat::Once) PlayTween(tween);
}

void TweenManager::Dispose() {
  if (!HasInstance()) return;
  instance().StopAllTweens();
  instance().Remove();
}

}  // namespace SimpleEasing
