#pragma once

namespace Engine {

// clang-format off
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Spring,
};
// clang-format on

/// The share of the way covered at the share `t` of the time. Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace Engine
