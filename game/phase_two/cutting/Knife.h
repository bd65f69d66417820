#pragma once

#include "engine/input/Pointer.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Sprite.h"

class SliceItem;

/// The knife of the cutting board. The longer it goes without a cut, the farther it reaches.
class Knife final : public Engine::Component, public Engine::PressHandler {
 public:
  /// The height at which the blade lies across the item.
  static constexpr float CUTTING_Y = -426;

  /// Stands the knife on its edge.
  void SwitchToCutMode();
  /// Chops down on the item's current slice.
  void DoSlicingAnimation(const SliceItem& item);
  void IncreaseCollliderSize();
  float ColliderWidth() const { return boxCollider2D->Size().x; }

  void Describe(Engine::Fields& fields) override;

  /// It follows the finger.
  bool isEnabled = true;

 private:
  static constexpr float UPDATE_SIZE_TIME = 2;
  static constexpr Engine::Vec2 COLLIDER_GROWTH{4, 2};
  /// Many times the screen.
  static constexpr float MAX_COLLIDER_SIZE = 50'000;
  /// From the end of the handle, which is the origin, to where the finger holds it.
  static constexpr Engine::Vec2 GRIP{0, 115};
  static constexpr int SLICE_SOUNDS = 10;

  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;

  Engine::SpritePtr knifeCutMode;
  Engine::Ref<Engine::BoxCollider2D> boxCollider2D;
  Engine::Vec2 collliderOriginalSize{0};
  float changeColliderSizeTime = UPDATE_SIZE_TIME;
  bool isTouched = false;
};
