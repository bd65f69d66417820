#pragma once

#include "engine/animation/Animation.h"
#include "engine/input/Pointer.h"
#include "engine/render/Image.h"

/// The ladle. It fills when it reaches the pot, and pours when it reaches the dough.
class Ladle final : public Engine::Component, public Engine::PressHandler {
 public:
  /// Plays the clip "ladle", whose events call `SetSuaceFrame`: forwards to fill, and back from its end to pour.
  void AnimateSouce(bool fromStart);
  void SetSuaceFrame(int index);

  void Describe(Engine::Fields& fields) override;

  /// It follows the finger.
  bool isEnabled = true;

 private:
  static constexpr float HELD_TILT = 6.25f;

  void OnFirstFrame() override { anim = GetNode().Get<Engine::Animation>(); }
  void OnUpdate() override;
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnTriggerBegin(Engine::Collider2D& other) override;

  void Tilt(float degrees);
  /// Tells the pot or the dough at the deepest point of the dip.
  template <class Target>
  void AnimateNextPartHalfway(Engine::Ref<Target> target);

  Engine::Ref<Engine::Image> souce;
  Engine::Ref<Engine::Animation> anim;
  bool isTouched = false;
  bool isFillSouce = false;
  bool isDoingAnimation = false;
  Engine::RoutineHandle _stopTimer;
};
