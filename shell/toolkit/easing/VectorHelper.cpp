/*
 * Applies a scalar easing function to vectors, quaternions and colours, one component at a time.
 */
#include "shell/toolkit/easing/VectorHelper.h"

namespace SimpleEasing::VectorHelper {
namespace {

template <class Vector>
Vector EaseComponents(const EasingFunction& ease, Vector from, Vector to, float t) {
  // `from` is a copy and doubles as the result; each component is read before it is overwritten.
  for (int i = 0; i < Vector::length(); ++i) from[i] = ease(from[i], to[i], t);
  return from;
}

}  // namespace

Engine::Vec2 EaseVector2(const EasingFunction& ease, Engine::Vec2 from, Engine::Vec2 to, float t) {
  return EaseComponents(ease, from, to, t);
}

Engine::Vec3 EaseVector3(const EasingFunction& ease, Engine::Vec3 from, Engine::Vec3 to, float t) {
  return EaseComponents(ease, from, to, t);
}

Quaternion EaseQuaternion(const EasingFunction& ease, Quaternion from, Quaternion to, float t) {
  // A linear ease halfway from w = 1 to z = 1 gives 0.5 in both, a length of about 0.71.
  return EaseComponents(ease, from, to, t);
}

Engine::Color EaseColor(const EasingFunction& ease, Engine::Color from, Engine::Color to, float t) {
  return {ease(from.r, to.r, t), ease(from.g, to.g, t), ease(from.b, to.b, t), ease(from.a, to.a, t)};
}

}  // namespace SimpleEasing::VectorHelper
