#pragma once

#include "engine/animation/Animator.h"
#include "game/phase_two/dough/StrokeTool.h"

/// The rolling pin. It only goes up and down, and its speed is positive on the way up.
class Roller final : public StrokeTool {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  /// The share of the screen's height in which it rolls.
  static constexpr float BAND = 0.65f;

  void OnUpdate() override;
  float StrokeLength(Engine::Vec2 movement) const override { return movement.y; }
  void OnSpeedMeasured() override;

  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::Node> screen;
};
