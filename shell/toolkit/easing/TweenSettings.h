#pragma once

#include "shell/toolkit/easing/EasingFunctions.h"

namespace SimpleEasing {

enum class TweenRepeat { Once, PingPong, Loop };

/// How a tween runs, as kept with the component that uses it.
///
///     { "easing": "CubicOut", "animationLength": 0.4 }
struct TweenSettings final {
  bool useCustomCurve = false;
  EasingTypes easing = EasingTypes::QuadraticOut;
  Engine::Curve animationCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
  /// Seconds.
  float animationLength = 1;
  bool unscaledTime = false;
  TweenRepeat animationRepeat = TweenRepeat::Once;

  void Describe(Engine::Fields& fields) {
    fields("useCustomCurve", useCustomCurve);
    fields("easing", easing);
    fields("animationCurve", animationCurve);
    fields("animationLength", animationLength);
    fields("unscaledTime", unscaledTime);
    fields("animationRepeat", animationRepeat);
  }
};

}  // namespace SimpleEasing
