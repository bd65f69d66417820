#pragma once

#include <functional>
#include <string>
#include <vector>

/// One step of a figure's sequence: an animation that is played once.
struct AnimationsSetParams final {
  struct TimedAction {
    /// After the previous action, or for the first after the animation's start.
    float seconds = 0;
    std::function<void()> action;
  };

  std::string AnimationName;
  std::function<void()> OnCompleteAction;
  std::vector<TimedAction> ActionsAfterDurations;
};
