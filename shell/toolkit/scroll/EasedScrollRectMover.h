#pragma once

#include "engine/render/Canvas.h"
#include "shell/toolkit/easing/UniqueCoroutine.h"
#include "shell/toolkit/scroll/ScrollRectController.h"

namespace SimpleUI::ScrollExtensions {

/// Glides a scroll view to a position. A new move replaces a running one, whose end callback then never runs.
/// "scrollController", "scrollRect" and "canvasGroup" are by default those of its own node.
///
///     "EasedScrollRectMover": { "blockInputDuringScroll": false, "settings": { "animationLength": 0.4 } }
class EasedScrollRectMover final : public Engine::Component, public Engine::DragHandler {
 public:
  /// With the target, at the end of every move of both axes.
  static inline Engine::Event<Engine::Vec2> OnEndAnimationAction;

  void MoveTo(const Engine::Node& target, Engine::Callback<> onEnd = {});
  void MoveTo(Engine::Vec2 position, Engine::Callback<> onEnd = {});
  /// Along the vertical axis if the view scrolls that way, otherwise along the horizontal one.
  void MoveTo(float position, Engine::Callback<> onEnd = {});
  /// Stops where it is and gives the input back, without an end callback.
  void AbortScrollMovement();
  void BlockScrollRectInput() { SetInputEnabled(false); }
  void ResetScrollRectInput() { SetInputEnabled(true); }

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<ScrollRectController> scrollController;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  bool blockInputDuringScroll = true;
  SimpleEasing::TweenSettings settings;
  bool Moving = false;

 private:
  void OnCreate() override;
  void OnPotentialDrag(const Engine::PointerEvent&) override { YieldToFinger(); }
  void OnBeginDrag(const Engine::PointerEvent&) override { YieldToFinger(); }

  template <class T>
  void StartMove(void (Engine::ScrollRect::*setter)(T), T from, T to, std::function<void()> onEnd);
  void EndMove();
  void YieldToFinger();
  void SetInputEnabled(bool isEnabled);

  SimpleEasing::UniqueCoroutine scrollRoutine;
  bool _isInputBlocked = false;
};

}  // namespace SimpleUI::ScrollExtensions
