/*
 * Names the easing curves and declares a function for each, all with the same three leading
 * arguments. Code that stores its choice keeps an EasingTypes value and has Function turn it into
 * an EasingFunction; code with a curve of its own uses AnimationCurveFunction. Both results are
 * called alike, so a tween need not know which kind it has.
 */
#pragma once

#include <functional>

#include "engine/animation/Curve.h"

namespace SimpleEasing {

/// Settings may store these by number, so the order is fixed.
enum class EasingTypes {
  // The number of a member is also its index in the table behind Function, so members and table
  // must change together.
  Linear,
  QuadraticIn,
  QuadraticOut,
  QuadraticInOut,
  // The quartic and quintic members come before the cubic ones: QuarticIn is 4, QuinticIn is 7 and
  // CubicIn is 10.
  QuarticIn,
  QuarticOut,
  QuarticInOut,
  QuinticIn,
  QuinticOut,
  QuinticInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  ExponentialIn,
  ExponentialOut,
  ExponentialInOut,
  CircularIn,
  CircularOut,
  CircularInOut,
  SinusoidalIn,
  SinusoidalOut,
  SinusoidalInOut,
  // Elastic and back curves leave the range on the way and return to it, so setters must cope with
  // values beyond both ends.
  ElasticIn,
  ElasticOut,
  ElasticInOut,
  BounceIn,
  BounceOut,
  BounceInOut,
  BackIn,
  BackOut,
  BackInOut,
};

/// Gives the value between `from` and `to` at progress `t`, which is clamped to 0..1.
using EasingFunction = std::function<float(float from, float to, float t)>;

namespace EasingFunctions {

float Linear(float from, float to, float t);
float QuadraticIn(float from, float to, float t);
float QuadraticOut(float from, float to, float t);
float QuadraticInOut(float from, float to, float t);
float QuarticIn(float from, float to, float t);
float QuarticOut(float from, float to, float t);
float QuarticInOut(float from, float to, float t);
float QuinticIn(float from, float to, float t);
float QuinticOut(float from, float to, float t);
float QuinticInOut(float from, float to, float t);
float CubicIn(float from, float to, float t);
float CubicOut(float from, float to, float t);
float CubicInOut(float from, float to, float t);
float ExponentialIn(float from, float to, float t);
float ExponentialOut(float from, float to, float t);
float ExponentialInOut(float from, float to, float t);
float CircularIn(float from, float to, float t);
float CircularOut(float from, float to, float t);
float CircularInOut(float from, float to, float t);
float SinusoidalIn(float from, float to, float t);
float SinusoidalOut(float from, float to, float t);
float SinusoidalInOut(float from, float to, float t);
float ElasticIn(float from, float to, float t);
float ElasticOut(float from, float to, float t);
float ElasticInOut(float from, float to, float t);
float BounceIn(float from, float to, float t);
float BounceOut(float from, float to, float t);
float BounceInOut(float from, float to, float t);
float BackIn(float from, float to, float t);
float BackOut(float from, float to, float t);
float BackInOut(float from, float to, float t);

// Progress is clamped, but the result is not: a curve that rises to 1.2 carries the value a fifth
// of the distance past `to`.
float CustomCurve(float from, float to, float t, const Engine::Curve& curve);
// The second minus the first, so Difference(2, 5) is 3. Swapped arguments would reverse the
// direction of an easing.
float Difference(float a, float b);

/// Throws std::out_of_range for a value that is no member of the enumeration.
EasingFunction Function(EasingTypes type);
EasingFunction AnimationCurveFunction(Engine::Curve curve);

}  // namespace EasingFunctions
}  // namespace SimpleEasing
