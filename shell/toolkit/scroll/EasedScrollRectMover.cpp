/*
 * Glides a scroll view by tweens that write its normalised position. Each move goes through
 * StartMove, which blocks the input if so set, plays the tween and puts it into the one routine
 * slot, where it replaces a running move. Completing and aborting both lead to EndMove, which
 * clears the flag and lifts the block. Moves of both axes also raise the shared end event; those
 * along one axis do not.
 */
#include "shell/toolkit/scroll/EasedScrollRectMover.h"

namespace SimpleUI::ScrollExtensions {

using Engine::ScrollRect;
using Engine::Vec2;

void EasedScrollRectMover::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("scrollController", scrollController);
  fields("scrollRect", scrollRect);
  fields("canvasGroup", canvasGroup);
  fields("blockInputDuringScroll", blockInputDuringScroll);
  fields("settings", settings);
}

void EasedScrollRectMover::OnCreate() {
  if (!scrollController) scrollController = GetNode().Get<ScrollRectController>();
  if (!scrollRect) scrollRect = GetNode().Get<ScrollRect>();
  if (!canvasGroup) canvasGroup = GetNode().Get<Engine::CanvasGroup>();
}

template <class T>
void EasedScrollRectMover::StartMove(void (ScrollRect::*setter)(T), T from, T to, std::function<void()> onEnd) {
  if (blockInputDuringScroll) BlockScrollRectInput();
  Moving = true;
  const auto complete = [this, onEnd = std::move(onEnd)] {
    // Comes before the callback, which may start another move: the other way round, that move's
    // flag and block would be undone here.
    EndMove();
    onEnd();
  };
  const auto tween = SimpleEasing::Tween::Get<T>({scrollRect.Get(), setter}, from, to, settings, {this, complete});
  tween->Play();
  // Follows Play, because the slot takes over the routine and the run number of a tween that is
  // already playing.
  scrollRoutine.ReplaceOrStartTween(tween);
}

void EasedScrollRectMover::MoveTo(const Engine::Node& target, Engine::Callback<> onEnd) {
  if (scrollRect) MoveTo(scrollController->GetCenteredNormalizedPosition(target), std::move(onEnd));
}

void EasedScrollRectMover::MoveTo(Vec2 position, Engine::Callback<> onEnd) {
  if (!scrollRect) return;
  StartMove(&ScrollRect::SetNormalizedPosition, scrollRect->NormalizedPosition(), position, [position, onEnd] {
    onEnd();
    OnEndAnimationAction(position);
  });
}

void EasedScrollRectMover::MoveTo(float position, Engine::Callback<> onEnd) {
  if (!scrollRect) return;
  const Vec2 from = scrollRect->NormalizedPosition();
  if (scrollRect->vertical) {
    StartMove(&ScrollRect::SetVerticalNormalizedPosition, from.y, position, onEnd);
  } else {
    StartMove(&ScrollRect::SetHorizontalNormalizedPosition, from.x, position, onEnd);
  }
}

void EasedScrollRectMover::AbortScrollMovement() {
  scrollRoutine.StopCoroutine();
  EndMove();
}

void EasedScrollRectMover::EndMove() {
  Moving = false;
  // With no block in place nothing is touched, so a view that was disabled elsewhere is not
  // switched on.
  if (_isInputBlocked) ResetScrollRectInput();
}

void EasedScrollRectMover::YieldToFinger() {
  if (!blockInputDuringScroll) AbortScrollMovement();
}

void EasedScrollRectMover::SetInputEnabled(bool isEnabled) {
  _isInputBlocked = !isEnabled;
  if (scrollRect) scrollRect->SetEnabled(isEnabled);
  if (canvasGroup) canvasGroup->blocksRaycasts = isEnabled;
}

}  // namespace SimpleUI::ScrollExtensions
