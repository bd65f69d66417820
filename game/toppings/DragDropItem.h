#pragma once

#include "engine/ui/controls/Selectable.h"

/// A topping that lies on the dough. It can be moved about there; tapped or dragged off, it falls from the screen.
class DragDropItem final : public Engine::Selectable, public Engine::ClickHandler, public Engine::DragHandler {
 public:
  void DropDown();

 private:
  static constexpr Engine::Vec2 FALL{0, -4000};

  void OnFirstFrame() override;
  void OnPointerClick(const Engine::PointerEvent& event) override;
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;
  void OnTriggerStay(Engine::Collider2D& other) override;
  void OnTriggerEnd(Engine::Collider2D& other) override;

  float speed = 7000;
  /// The dough, and the node above it, under which the topping is dragged.
  Engine::Ref<Engine::Node> character, screen;
  int siblingIndex = 0;
  bool isInsideCol = false;
};
