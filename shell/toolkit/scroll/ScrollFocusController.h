#pragma once

#include <vector>

#include "shell/toolkit/scroll/EasedScrollRectMover.h"
#include "shell/toolkit/scroll/ScrollPoint.h"

namespace SimpleUI::ScrollExtensions {

/// Makes a scroll view come to rest centred on one of its points, and tells the points which of them that is. It
/// stands on the scroll view's node, whose "scrollRect" and "scrollMover" it takes by default.
///
///     "ScrollRect": { ... }, "CanvasGroup": {}, "ScrollRectController": {}, "EasedScrollRectMover": {},
///     "ScrollFocusController": { "focusPoints": ["Card0", "Card1"], "first": "Card0" }
class ScrollFocusController final : public Engine::Component, public Engine::DragHandler, public Engine::WheelHandler {
 public:
  /// Just before the move to the point that a drag has ended nearest to.
  Engine::Event<ScrollPoint*> OnBeforeSnapToScrollPoint;

  ScrollPoint* GetCurrentItem() const { return current; }
  /// The point is current at once, and is focused when the view arrives.
  void MoveTo(ScrollPoint* point);
  /// Moves the focus without scrolling.
  void ChangeFocus(ScrollPoint* point);
  /// None without points.
  ScrollPoint* FindNearest() const;
  void SetPointsDirty();

  void MovementStarted() { inertiaWatchRoutine.StopCoroutine(); }
  void MovementFinished();
  /// A step of a movement that has no end event, like the wheel's: it ends when no further step follows.
  void OnScrollMove();

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<EasedScrollRectMover> scrollMover;
  std::vector<Engine::Ref<ScrollPoint>> focusPoints;
  Engine::Ref<ScrollPoint> first;
  Engine::Ref<ScrollPoint> current;
  /// Seconds after the last wheel step.
  float scrollTimeOut = 0.5f;
  bool snap = true;
  float minVelocityForSnap = 150;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(SetFirst()); }
  void OnUpdate() override;
  void OnRectChanged() override { SetPointsDirty(); }
  void OnPotentialDrag(const Engine::PointerEvent&) override;
  void OnBeginDrag(const Engine::PointerEvent&) override;
  void OnEndDrag(const Engine::PointerEvent&) override { MovementFinished(); }
  void OnWheel(Engine::Vec2) override { OnScrollMove(); }

  Engine::Routine SetFirst();
  bool IsSlowEnoughToSnap() const;
  void Arrive();

  bool scrolling = false;
  float scrollPauseTime = 0;
  SimpleEasing::UniqueCoroutine inertiaWatchRoutine;
  bool _isFocusPending = false;
  /// The list is on its way to rest, coasting or gliding.
  bool _isSnapOwed = false;
  bool _isHeldWithoutDrag = false;
};

/// Stands on a scroll bar, so that dragging it ends in a snap too. Field: "focusController".
class FocusedScrollBar final : public Engine::Component, public Engine::DragHandler {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnEndDrag(const Engine::PointerEvent&) override { focusController->MovementFinished(); }

  Engine::Ref<ScrollFocusController> focusController;
};

}  // namespace SimpleUI::ScrollExtensions
