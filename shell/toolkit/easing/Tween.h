#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/toolkit/easing/TweenSettings.h"
#include "shell/toolkit/easing/VectorHelper.h"

namespace SimpleEasing {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

/// Takes a number, a vector, a colour or a quaternion from one value to another, and hands each step to a setter.
/// Tweens are held through `TweenPtr` and recycled: one that has run once goes back to the pool.
///
///     Tween::Get<float>({this, &Meter::SetLevel}, 0, 1, settings)->Play();
class Tween final : public std::enable_shared_from_this<Tween> {
 public:
  enum class TweenType { delay, f, v2, v3, col, quat };
  using Completion = Engine::Callback<>;
  using DeltaTime = float (*)();
  template <class T>
  using Setter = Engine::Callback<std::type_identity_t<T>>;

  Tween() = default;
  /// A pure wait, for chains.
  explicit Tween(float seconds) : originalTime(seconds), type(TweenType::delay) {}
  template <class T>
  Tween(Setter<T> setter, T from, T to, float length, EasingTypes easing, bool unscaled, TweenRepeat repeat,
        Completion completion = {}) {
    SetValues(std::move(setter), from, to);
    SetAnimationParameters(length, EasingFunctions::Function(easing), unscaled, repeat, std::move(completion));
  }
  template <class T>
  Tween(Setter<T> setter, T from, T to, float length, const Engine::Curve& curve, bool unscaled, TweenRepeat repeat,
        Completion completion = {}) {
    SetValues(std::move(setter), from, to);
    SetAnimationParameters(length, EasingFunctions::AnimationCurveFunction(curve), unscaled, repeat,
                           std::move(completion));
  }
  template <class T>
  Tween(Setter<T> setter, T from, T to, const TweenSettings& settings, Completion completion = {}) {
    SetValues(std::move(setter), from, to);
    SetAnimationParameters(settings, std::move(completion));
  }

  /// A tween from the pool, or a new one when that is empty.
  template <class T>
  static TweenPtr Get(Setter<T> setter, T from, T to, const TweenSettings& settings, Completion completion = {}) {
    TweenPtr tween = TakeFromPool();
    tween->SetValues(std::move(setter), from, to);
    tween->SetAnimationParameters(settings, std::move(completion));
    return tween;
  }
  /// Does nothing for a tween that is in the pool already.
  static void Release(const TweenPtr& tween);
  /// Fills the pool up to this size.
  static void SetPool(size_t size);
  static size_t PoolSize() { return pool.size(); }
  static DeltaTime TimeFunction(bool unscaled);

  void SetAnimationParameters(float length, EasingFunction ease, bool unscaled, TweenRepeat repeatMode,
                              Completion completion);
  void SetAnimationParameters(const TweenSettings& settings, Completion completion);
  void SetFloatParameters(Setter<float> setter, float start, float end);
  void SetVector2Parameters(Setter<Engine::Vec2> setter, Engine::Vec2 start, Engine::Vec2 end);
  void SetVector3Parameters(Setter<Engine::Vec3> setter, Engine::Vec3 start, Engine::Vec3 end);
  void SetQuaternionParameters(Setter<Quaternion> setter, Quaternion start, Quaternion end);
  void SetColorParameters(Setter<Engine::Color> setter, Engine::Color start, Engine::Color end);

  /// The first step is taken at once.
  Engine::RoutineHandle Play();
  Engine::RoutineHandle PlayFromStart();
  void Reset() { restTime = originalTime; }
  void Stop();
  void StopAndRelease();
  void SwitchTargets();

  /// Moves on by one frame and hands the new value to the setter.
  void Step();
  void FloatValue(float value) const { valueSetter(value); }
  void Vector2Value(Engine::Vec2 value) const { valueSetterVector2(value); }
  void Vector3Value(Engine::Vec3 value) const { valueSetterVector3(value); }
  void QuaternionValue(Quaternion value) const { valueSetterQuaternion(value); }
  void ColorValue(Engine::Color value) const { valueSetterColor(value); }

  /// Changes whenever the tween is played, stopped or released. Whoever remembers it can tell later whether the tween
  /// still serves the same run or has been handed to somebody else.
  int RunNumber() const { return _runNumber; }
  bool IsPooled() const { return _isPooled; }

  /// Seconds left of this pass, and seconds of a whole pass.
  float restTime = 0, originalTime = 0;
  /// May exceed 1 on the last step.
  float progress = 0;
  TweenType type = TweenType::f;
  TweenRepeat repeat = TweenRepeat::Once;
  /// At the end of every pass.
  Completion OnComplete;
  Engine::RoutineHandle animationRoutine;

 private:
  static TweenPtr TakeFromPool();

  template <class T>
  void SetValues(Setter<T> setter, T start, T end);

  static inline std::vector<TweenPtr> pool;

  float from = 0, to = 0;
  Engine::Vec2 fromVector2{0}, toVector2{0};
  Engine::Vec3 fromVector3{0}, toVector3{0};
  Quaternion fromQuaternion{}, toQuaternion{};
  Engine::Color fromColor, toColor;
  Setter<float> valueSetter;
  Setter<Engine::Vec2> valueSetterVector2;
  Setter<Engine::Vec3> valueSetterVector3;
  Setter<Quaternion> valueSetterQuaternion;
  Setter<Engine::Color> valueSetterColor;
  EasingFunction easeFunctionDelegate = EasingFunctions::Linear;
  DeltaTime deltaTimeDelegate = TimeFunction(false);
  int _runNumber = 0;
  bool _isPooled = false;
};

template <class T>
void Tween::SetValues(Setter<T> setter, T start, T end) {
  if constexpr (std::same_as<T, float>) {
    type = TweenType::f;
    SetFloatParameters(std::move(setter), start, end);
  } else if constexpr (std::same_as<T, Engine::Vec2>) {
    type = TweenType::v2;
    SetVector2Parameters(std::move(setter), start, end);
  } else if constexpr (std::same_as<T, Engine::Vec3>) {
    type = TweenType::v3;
    SetVector3Parameters(std::move(setter), start, end);
  } else if constexpr (std::same_as<T, Quaternion>) {
    type = TweenType::quat;
    SetQuaternionParameters(std::move(setter), start, end);
  } else {
    type = TweenType::col;
    SetColorParameters(std::move(setter), start, end);
  }
}

}  // namespace SimpleEasing
