#pragma once

#include "engine/ui/controls/ScrollRect.h"

class ThumbnailItem;

/// Decides what a touch on the toppings list means: upwards it pulls a topping out, any other way it scrolls.
class ContentTouchManager final : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler {
 private:
  void OnCreate() override { scrollRect = GetNode().Get<Engine::ScrollRect>(); }
  void OnUpdate() override;
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

  /// Ends a touch whose release the list did not hear.
  void OnCancel();
  bool IsForThumbnail(const Engine::PointerEvent& event) const;

  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<ThumbnailItem> touchThumbnail;
  /// There is one dragged topping, so the list listens to one finger at a time.
  int _finger = 0;
  bool isPointerDown = false;
  bool canDrag = true;
};
