#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/controls/Selectable.h"

/// The spoon that stirs the pot. It circles with the finger, swinging in and out, and enough stirring thickens the
/// sauce.
class WoodSpoon final : public Engine::Selectable, public Engine::DragHandler {
 public:
  static inline Engine::Event<> OnChangeMixtureStage;

  /// Also dips it into the sauce, or takes it out.
  void SetInteractable(bool isOn);
  void Destroy() { GetNode().Destroy(); }

  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr float START_RADIUS = 140;
  static constexpr float INNER_RADIUS = 100;
  static constexpr float SWING_RATE = 10;
  /// The angle at which the picture's handle points.
  static constexpr float DRAWN_ANGLE = 36.5f;
  // Counted in drag events, not seconds, so that a resting finger stirs nothing.
  static constexpr int DRAGS_PER_STAGE = 50;
  static constexpr int DRAGS_PER_SOUND = 92;

  void OnDrag(const Engine::PointerEvent& event) override;
  void SwingTowards(Engine::Vec2 direction);

  Engine::SpritePtr wood_spoon, wood_spoon_cut;
  int OnDragCallsCount = 0;
  float targetRadius = START_RADIUS;
  float lastLerpedRadius = START_RADIUS;
};
