/*
 * Keeps the pool of tweens, starts and stops their runs, and works out the value for each frame. A
 * tween is taken from the pool, given its values and timing, and played through TweenManager,
 * whose routine calls Step until no time is left. The run number ties the two together: the
 * routine remembers it and gives up once it has changed.
 */
#include "shell/toolkit/easing/Tween.h"

#include <stdexcept>
#include <tuple>

#include "engine/core/Time.h"
#include "shell/toolkit/easing/TweenManager.h"

namespace SimpleEasing {

TweenPtr Tween::TakeFromPool() {
  SetPool(1);
  TweenPtr tween = std::move(pool.back());
  pool.pop_back();
  // Cleared on leaving, or the later Release would take the tween for one already pooled and drop
  // it.
  tween->_isPooled = false;
  return tween;
}

void Tween::Release(const TweenPtr& tween) {
  // Keeps a tween from entering the pool twice, which would hand it to two users at once.
  if (std::exchange(tween->_isPooled, true)) return;
  // Tells a routine still running this tween that its run is over.
  ++tween->_runNumber;
  pool.push_back(tween);
}

void Tween::SetPool(size_t size) {
  while (pool.size() < size) Release(std::make_shared<Tween>());
}

// The game never slows or pauses its clock, so both kinds of time run alike.
Tween::DeltaTime Tween::TimeFunction(bool /*unscaled*/) { return Engine::Time::Delta; }

void Tween::SetAnimationParameters(float length, EasingFunction ease, bool unscaled, TweenRepeat repeatMode,
                                   Completion completion) {
  easeFunctionDelegate = std::move(ease);
  // Both are set, so a recycled tween starts with a full pass.
  restTime = originalTime = length;
  OnComplete = std::move(completion);
  repeat = repeatMode;
  deltaTimeDelegate = TimeFunction(unscaled);
}

void Tween::SetAnimationParameters(const TweenSettings& settings, Completion completion) {
  EasingFunction ease = settings.useCustomCurve ? EasingFunctions::AnimationCurveFunction(settings.animationCurve)
                                                : EasingFunctions::Function(settings.easing);
  SetAnimationParameters(settings.animationLength, std::move(ease), settings.unscaledTime, settings.animationRepeat,
                         std::move(completion));
}

void Tween::SetFloatParameters(Setter<float> setter, float start, float end) {
  // Leaves `type` alone. Step picks its fields by `type`, so the two must agree; SetValues sees to
  // that.
  std::tie(valueSetter, from, to) = std::tie(setter, start, end);
}

void Tween::SetVector2Parameters(Setter<Engine::Vec2> setter, Engine::Vec2 start, Engine::Vec2 end) {
  std::tie(valueSetterVector2, fromVector2, toVector2) = std::tie(setter, start, end);
}

void Tween::SetVector3Parameters(Setter<Engine::Vec3> setter, Engine::Vec3 start, Engine::Vec3 end) {
  std::tie(valueSetterVector3, fromVector3, toVector3) = std::tie(setter, start, end);
}

void Tween::SetQuaternionParameters(Setter<Quaternion> setter, Quaternion start, Quaternion end) {
  std::tie(valueSetterQuaternion, fromQuaternion, toQuaternion) = std::tie(setter, start, end);
}

void Tween::SetColorParameters(Setter<Engine::Color> setter, Engine::Color start, Engine::Color end) {
  std::tie(valueSetterColor, fromColor, toColor) = std::tie(setter, start, end);
}

Engine::RoutineHandle Tween::Play() {
  const TweenPtr self = shared_from_this();
  // Played again after its end, it must not be handed to somebody else meanwhile.
  if (std::exchange(_isPooled, false)) std::erase(pool, self);
  // Ends an earlier run first, so that two routines never step the same tween. The time left is
  // kept, so a stopped tween goes on where it was.
  Stop();
  return TweenManager::instance().PlayTween(self);
}

Engine::RoutineHandle Tween::PlayFromStart() {
  // Must come before Play, which already takes the first step.
  Reset();
  return Play();
}

void Tween::Stop() {
  // Needed besides stopping the routine: during the first step animationRoutine does not yet hold
  // the new handle, and only the changed number ends that run.
  ++_runNumber;
  animationRoutine.Stop();
}

void Tween::StopAndRelease() {
  // Taken first, because the stopped routine may have held the last other pointer to this tween.
  const TweenPtr self = shared_from_this();
  Stop();
  Release(self);
}

void Tween::SwitchTargets() {
  switch (type) {
    case TweenType::delay: return;
    case TweenType::f: return std::swap(from, to);
    case TweenType::v2: return std::swap(fromVector2, toVector2);
    case TweenType::v3: return std::swap(fromVector3, toVector3);
    case TweenType::col: return std::swap(fromColor, toColor);
    case TweenType::quat: return std::swap(fromQuaternion, toQuaternion);
  }
}

void Tween::Step() {
  restTime -= deltaTimeDelegate();
  // With a length of 0.4 and 0.1 seconds gone, progress is 0.25. If a last step leaves -0.05
  // seconds, it is 1.125, which the easing functions treat as 1.
  progress = 1 - restTime / originalTime;
  const EasingFunction& ease = easeFunctionDelegate;
  switch (type) {
    case TweenType::delay: return;
    case TweenType::f: return FloatValue(ease(from, to, progress));
    case TweenType::v2: return Vector2Value(VectorHelper::EaseVector2(ease, fromVector2, toVector2, progress));
    case TweenType::v3: return Vector3Value(VectorHelper::EaseVector3(ease, fromVector3, toVector3, progress));
    case TweenType::col: return ColorValue(VectorHelper::EaseColor(ease, fromColor, toColor, progress));
    case TweenType::quat:
      return QuaternionValue(VectorHelper::EaseQuaternion(ease, fromQuaternion, toQuaternion, progress));
  }
  throw std::out_of_range("No such tween type");
}

}  // namespace SimpleEasing
