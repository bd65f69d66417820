#pragma once

#include <optional>

#include "engine/ui/controls/ScrollRect.h"

class ThumbnailItem;

/// Decides what a touch on the toppings list means: upwards it pulls a topping out, any other way it scrolls.
class ContentTouchManager final : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler {
 private:
  /// How far, in the list's units, a drag from a dish goes before its direction counts. The first few pixels of a
  /// drag are mostly the wobble of a finger settling or of a hand that clicks, and point any way.
  static constexpr float DECIDING_DISTANCE = 40;

  void OnCreate() override { scrollRect = GetNode().Get<Engine::ScrollRect>(); }
  void OnUpdate() override;
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

  float DecidingDistance() const;
  /// Once the drag has gone far enough: a topping for a movement more upward than sideways, the list for any other.
  void Decide(const Engine::PointerEvent& event, Engine::Vec2 from);
  /// Ends a touch whose release the list did not hear.
  void OnCancel();
  bool IsForThumbnail(const Engine::PointerEvent& event) const;

  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<ThumbnailItem> touchThumbnail;
  /// There is one dragged topping, so the list listens to one finger at a time.
  int _finger = 0;
  bool isPointerDown = false;
  bool canDrag = true;
  /// The begin of a drag from a dish whose direction is not known yet. The list is handed it when it scrolls.
  std::optional<Engine::PointerEvent> _undecided;
};
