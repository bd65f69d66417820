/*
 * Turns a share of time into a share of the way. Each family is written only in its in form, from
 * which the out and in-out forms are mirrored. Family and form are computed from the position in
 * `Ease`, so both enums must keep the same order, with three entries to a family.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

/// The families in the order of `Ease`, each of which has an in, an out and an in-out form.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };

float BounceOut(float t) {
  constexpr float STEEPNESS = 7.5625f, SPAN = 2.75f;
  // A parabola with its lowest value `top` at `middle`; neighbouring hops meet at 1.
  const auto hop = [t](float middle, float top) { return STEEPNESS * (t - middle / SPAN) * (t - middle / SPAN) + top; };
  if (t < 1 / SPAN) return hop(0, 0);
  if (t < 2 / SPAN) return hop(1.5f, 0.75f);
  return t < 2.5f / SPAN ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

float In(Family family, float t) {
  constexpr float OVERSHOOT = 1.70158f, PERIOD = 0.3f;
  switch (family) {
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Sine: return 1 - std::cos(t * PI / 2);
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    // Dips below 0, to about -0.09 at t = 0.5, so the blend that uses it must not clamp.
    case Family::Back: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  // The ends skip the formulas, as some miss them: Expo would give 2^-10 at 0.
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  if (ease == Ease::Spring) return 1 - std::exp2(-7 * t) * (1 - t) * std::cos(t * t * 3.5f * PI);

  // OutBack has index 22: 22 / 3 = 7 is Back, and the remainder 1 is the out form.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return In(family, t);
  if (index % 3 == 1) return 1 - In(family, 1 - t);
  return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

}  // namespace Engine
