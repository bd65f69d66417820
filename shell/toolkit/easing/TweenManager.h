#pragma once

#include <vector>

#include "shell/toolkit/easing/DrivoSingleton.h"
#include "shell/toolkit/easing/Tween.h"

namespace SimpleEasing {

/// Runs the tweens, one routine for each pass. They step at the end of every frame.
class TweenManager final : public DrivoSingleton<TweenManager> {
 public:
  Engine::RoutineHandle PlayTween(const TweenPtr& tween);
  /// One after the other, as one routine.
  Engine::RoutineHandle ChainTweens(std::vector<TweenPtr> tweens);
  Engine::Routine Animate(TweenPtr tween);
  /// Starts the next pass of a repeating tween.
  void CheckRepeat(const TweenPtr& tween);

  void StopTween(const Engine::RoutineHandle& handle) { handle.Stop(); }
  void StopAndReleaseTween(const TweenPtr& tween) { tween->StopAndRelease(); }
  /// No completion runs.
  void StopAllTweens() { StopAllRoutines(); }
  static void Dispose();

 private:
  Engine::Routine Chain(std::vector<TweenPtr> tweens);
};

}  // namespace SimpleEasing
