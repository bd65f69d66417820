/*
 * Maps a progress value onto the way from one end to another, along a fixed family of curves or
 * one supplied by the caller. A family is written once, as an ease-in shape that gives a weight.
 * In, Out and InOut derive the three forms from it and pass the result to Blend, which pins both
 * ends and scales the weight to the wanted values. Function picks a curve by its enumeration
 * value, and AnimationCurveFunction wraps a supplied curve in the same signature. No call leaves
 * state behind for the next.
 */
#include "shell/toolkit/easing/EasingFunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace SimpleEasing::EasingFunctions {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float END_TOLERANCE = 1e-6f;
constexpr float ELASTIC_PERIOD = 0.4f;
constexpr float OVERSHOOT = 1.70158f;
constexpr float IN_OUT_OVERSHOOT = OVERSHOOT * 1.525f;

/// The ease-in form of a family, from (0, 0) to (1, 1). Its other two forms are mirror images of it.
using Shape = float (*)(float k);

template <int EXPONENT>
float Power(float k) {
  return std::pow(k, static_cast<float>(EXPONENT));
}

// A quarter of a cosine wave: the weight is 0 at k = 0 and about 0.29 at k = 0.5.
float Sinusoidal(float k) { return 1 - std::cos(k * PI / 2); }
// Doubles with each tenth of progress. At k = 0 it still gives 1/1024 and not 0, which is why
// Blend has to pin the start.
float Exponential(float k) { return std::exp2(10 * (k - 1)); }
// The root needs k within -1..1. Blend passes on progress strictly between 0 and 1, and Out and
// InOut keep it in that range.
float Circular(float k) { return 1 - std::sqrt(1 - k * k); }
// A sine wave that grows towards the end. The shift by a quarter period puts a crest at k = 1,
// where the weight is exactly 1; before that it swings below 0 and above it.
float Elastic(float k) { return -Exponential(k) * std::sin((k - 1 - ELASTIC_PERIOD / 4) * 2 * PI / ELASTIC_PERIOD); }
// Pulls back before it moves on: the weight falls to about -0.1 near k = 0.42, then climbs to 1.
float Back(float k) { return k * k * ((OVERSHOOT + 1) * k - OVERSHOOT); }
// Dips to about -0.2, twice as deep as Back. InOut halves its shape, so the visible dip is again
// about a tenth of the distance.
float DeepBack(float k) { return k * k * ((IN_OUT_OVERSHOOT + 1) * k - IN_OUT_OVERSHOOT); }

/// A fall and three ever lower hops, run backwards.
float Bounce(float k) {
  // Progress runs backwards here, so k = 1 is time 0, the top of the fall. Neighbouring hops both
  // have height 0 where they meet, at times 1, 2 and 2.5, so the curve has no jumps. For k = 0.5
  // the time is 1.375, and the second hop gives 0.25 - 0.015625 = 0.234375.
  const float time = (1 - k) * 2.75f;
  const auto hop = [time](float middle, float height) { return height - (time - middle) * (time - middle); };
  if (time < 1) return hop(0, 1);
  if (time < 2) return hop(1.5f, 1.0f / 4);
  if (time < 2.5f) return hop(2.25f, 1.0f / 16);
  return hop(2.625f, 1.0f / 64);
}

/// Some shapes only come near their ends, so the ends are given exactly here.
float Blend(float from, float to, float t, auto weightAt) {
  // These two tests also do the clamping: progress of 1.125 gives `to`, and progress of -0.1 gives
  // `from`.
  if (t <= END_TOLERANCE) return from;
  if (t >= 1 - END_TOLERANCE) return to;
  // The weight itself is not clamped, so elastic and back shapes can pass beyond either end on the
  // way.
  return from + Difference(from, to) * weightAt(t);
}

float In(Shape shape, float from, float to, float t) { return Blend(from, to, t, shape); }

float Out(Shape shape, float from, float to, float t) {
  // Turns the shape by half a turn: a quadratic at k = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
  return Blend(from, to, t, [shape](float k) { return 1 - shape(1 - k); });
}

float InOut(Shape shape, float from, float to, float t) {
  // Each half runs the shape at double speed and half height, and both meet at 0.5. A quadratic
  // gives 0.125 at k = 0.25 and 0.875 at k = 0.75.
  return Blend(from, to, t, [shape](float k) { return k < 0.5f ? shape(2 * k) / 2 : 1 - shape(2 - 2 * k) / 2; });
}

}  // namespace

float Linear(float from, float to, float t) { return In(Power<1>, from, to, t); }

float QuadraticIn(float from, float to, float t) { return In(Power<2>, from, to, t); }
float QuadraticOut(float from, float to, float t) { return Out(Power<2>, from, to, t); }
float QuadraticInOut(float from, float to, float t) { return InOut(Power<2>, from, to, t); }

float QuarticIn(float from, float to, float t) { return In(Power<4>, from, to, t); }
float QuarticOut(float from, float to, float t) { return Out(Power<4>, from, to, t); }
float QuarticInOut(float from, float to, float t) { return InOut(Power<4>, from, to, t); }

float QuinticIn(float from, float to, float t) { return In(Power<5>, from, to, t); }
float QuinticOut(float from, float to, float t) { return Out(Power<5>, from, to, t); }
float QuinticInOut(float from, float to, float t) { return InOut(Power<5>, from, to, t); }

float CubicIn(float from, float to, float t) { return In(Power<3>, from, to, t); }
float CubicOut(float from, float to, float t) { return Out(Power<3>, from, to, t); }
float CubicInOut(float from, float to, float t) { return InOut(Power<3>, from, to, t); }

float ExponentialIn(float from, float to, float t) { return In(Exponential, from, to, t); }
float ExponentialOut(float from, float to, float t) { return Out(Exponential, from, to, t); }
float ExponentialInOut(float from, float to, float t) { return InOut(Exponential, from, to, t); }

float CircularIn(float from, float to, float t) { return In(Circular, from, to, t); }
float CircularOut(float from, float to, float t) { return Out(Circular, from, to, t); }
float CircularInOut(float from, float to, float t) { return InOut(Circular, from, to, t); }

float SinusoidalIn(float from, float to, float t) { return In(Sinusoidal, from, to, t); }
float SinusoidalOut(float from, float to, float t) { return Out(Sinusoidal, from, to, t); }
float SinusoidalInOut(float from, float to, float t) { return InOut(Sinusoidal, from, to, t); }

float ElasticIn(float from, float to, float t) { return In(Elastic, from, to, t); }
float ElasticOut(float from, float to, float t) { return Out(Elastic, from, to, t); }
float ElasticInOut(float from, float to, float t) { return InOut(Elastic, from, to, t); }

float BounceIn(float from, float to, float t) { return In(Bounce, from, to, t); }
float BounceOut(float from, float to, float t) { return Out(Bounce, from, to, t); }
float BounceInOut(float from, float to, float t) { return InOut(Bounce, from, to, t); }

float BackIn(float from, float to, float t) { return In(Back, from, to, t); }
float BackOut(float from, float to, float t) { return Out(Back, from, to, t); }
float BackInOut(float from, float to, float t) { return InOut(DeepBack, from, to, t); }

float CustomCurve(float from, float to, float t, const Engine::Curve& curve) {
  // Unlike Blend, this does not pin the ends: the curve's own values at 0 and 1 decide where the
  // movement starts and stops.
  return from + Difference(from, to) * curve.Evaluate(std::clamp(t, 0.0f, 1.0f));
}

float Difference(float a, float b) { return b - a; }

EasingFunction Function(EasingTypes type) {
  // Indexed by the enumeration value, so the order must match EasingTypes entry for entry. A new
  // member needs its function at the same place.
  static constexpr std::array EQUATIONS = {
      Linear,          QuadraticIn,      QuadraticOut, QuadraticInOut, QuarticIn,     QuarticOut,   QuarticInOut,
      QuinticIn,       QuinticOut,       QuinticInOut, CubicIn,        CubicOut,      CubicInOut,   ExponentialIn,
      ExponentialOut,  ExponentialInOut, CircularIn,   CircularOut,    CircularInOut, SinusoidalIn, SinusoidalOut,
      SinusoidalInOut, ElasticIn,        ElasticOut,   ElasticInOut,   BounceIn,      BounceOut,    BounceInOut,
      BackIn,          BackOut,          BackInOut};
  return EQUATIONS.at(static_cast<size_t>(type));
}

EasingFunction AnimationCurveFunction(Engine::Curve curve) {
  // The returned function owns its curve, so it does not depend on the caller's object.
  return [curve = std::move(curve)](float from, float to, float t) { return CustomCurve(from, to, t, curve); };
}

}  // namespace SimpleEasing::EasingFunctions
