#pragma once

#include "shell/toolkit/scroll/BoundProperty.h"
#include "shell/toolkit/scroll/ScrollRectController.h"

namespace SimpleUI::ScrollExtensions {

/// An item on which a snapping list can come to rest. Distances are in normalised scroll units.
///
///     "ScrollPoint": { "OnFocus": "Wave", "OnFocusLost": "Rest" }
class ScrollPoint : public Engine::Component {
 public:
  Engine::Event<> OnFocus, OnFocusLost;
  /// The point was marked dirty, or its position was worked out again.
  Engine::Event<> OnDirty;

  void Initialize();
  /// Has the scroll view looked up and the position worked out again at the next query.
  void RefreshPosition();
  void Focus();
  void Defocus();

  /// The scroll position that centres this item.
  Engine::Vec2 ScrollPosition();
  bool Dirty() const { return dirty; }
  void SetDirty(bool isDirty);
  Engine::Node& Rect() const { return GetNode(); }

  /// Signed in a view that scrolls along one axis only.
  float DistanceToPosition(Engine::Vec2 position);
  float AbsoluteDistanceToPosition(Engine::Vec2 position) { return std::abs(DistanceToPosition(position)); }
  float DistanceToFocus() { return AbsoluteDistanceToPosition(ViewPosition()); }
  Engine::Vec2 DifferenceToFocus();
  bool LeftOfFocus() { return ScrollPosition().x < ViewPosition().x; }
  bool RightOfFocus() { return ScrollPosition().x > ViewPosition().x; }
  bool AboveFocus() { return ScrollPosition().y > ViewPosition().y; }
  bool BelowFocus() { return ScrollPosition().y < ViewPosition().y; }

  void Describe(Engine::Fields& fields) override;

  /// The last result of `DistanceToPosition`.
  float distance = 0;

 protected:
  void OnCreate() override { Initialize(); }
  Engine::Vec2 ViewPosition();

  Engine::Ref<Engine::ScrollRect> scrollRect;

 private:
  void OnRectChanged() override { SetDirty(true); }
  /// 1 on the axes along which the view scrolls, 0 on the others.
  Engine::Vec2 ScrolledAxes() const;

  bool initialized = false;
  bool dirty = true;
  Engine::Vec2 centeredPosition{0};
  Engine::Ref<ScrollRectController> scrollController;
  Engine::Bindings _boundToFocus, _boundToFocusLost;
};

/// A point that publishes its distance from the view's position whenever the view moves.
class DynamicScrollPoint final : public ScrollPoint {
 public:
  BoundFloat OnFocusDistanceChanged{1};

  void UpdateDistance(Engine::Vec2 position) { OnFocusDistanceChanged.SetValue(AbsoluteDistanceToPosition(position)); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(UpdateDistanceDelay()); }
  Engine::Routine UpdateDistanceDelay();
};

}  // namespace SimpleUI::ScrollExtensions
