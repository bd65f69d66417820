#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace BackgroundMaker {

/// Eases a size towards a moving target: ever faster through each half second, and exactly onto it at the end.
class ScaleSmoother final {
 public:
  /// Once a frame.
  float Step(float current, float target) {
    const float smoothed = Engine::Lerp(current, target, _scaleLerpTimeElapsed / SCALE_LERP_DURATION);
    _scaleLerpTimeElapsed += Engine::Time::Delta();
    if (_scaleLerpTimeElapsed < SCALE_LERP_DURATION) return smoothed;
    _scaleLerpTimeElapsed = 0;
    return target;
  }

 private:
  static constexpr float SCALE_LERP_DURATION = 0.5f;

  float _scaleLerpTimeElapsed = 0;
};

}  // namespace BackgroundMaker
