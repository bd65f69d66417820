/*
 * Brings a scroll view to rest on one of its points and keeps track of which point has the focus.
 * Drags, wheel steps and a scroll bar's drag all end in MovementFinished, which waits until the
 * view is slow enough, finds the nearest point and hands it to MoveTo. The mover then glides
 * there, and Arrive gives the focus at the end. With snapping off, the nearest point takes the
 * focus and the view stays where it is.
 */
#include "shell/toolkit/scroll/ScrollFocusController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "shell/toolkit/scroll/Scheduler.h"

namespace SimpleUI::ScrollExtensions {

void ScrollFocusController::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("scrollRect", scrollRect);
  fields("scrollMover", scrollMover);
  fields("focusPoints", focusPoints);
  fields("first", first);
  fields("scrollTimeOut", scrollTimeOut);
  fields("snap", snap);
  fields("minVelocityForSnap", minVelocityForSnap);
  fields.Operation("OnScrollMove", this, &ScrollFocusController::OnScrollMove);
}

void ScrollFocusController::OnCreate() {
  if (!scrollRect) scrollRect = GetNode().Get<Engine::ScrollRect>();
  if (!scrollMover) scrollMover = GetNode().Get<EasedScrollRectMover>();
}

Engine::Routine ScrollFocusController::SetFirst() {
  // A point made current before the end of this frame keeps its place, and the first one is then
  // not used.
  co_await Engine::EndOfFrame();
  if (!first || current) co_return;
  ChangeFocus(first);
  scrollMover->scrollController->CenterOn(first->Rect());
}

void ScrollFocusController::OnUpdate() {
  // A finger put down and lifted without a drag is noticed here, by the touch count. If the mover
  // is already moving, its own arrival settles the view.
  if (_isHeldWithoutDrag && Engine::Input::TouchCount() == 0) {
    _isHeldWithoutDrag = false;
    if (!scrollMover->Moving) MovementFinished();
  }

  if (!scrolling) return;
  // Each wheel step sets the pause back to zero, so with a limit of 0.5 the movement ends in the
  // first frame that finds more than 0.5 seconds gathered.
  if (scrollPauseTime > scrollTimeOut) {
    scrolling = false;
    MovementFinished();
  } else {
    scrollPauseTime += Engine::Time::Delta();
  }
}

void ScrollFocusController::OnPotentialDrag(const Engine::PointerEvent&) {
  // A tap that catches the list on its way has no drag end, and would leave it between two points.
  _isHeldWithoutDrag |= _isSnapOwed;
  MovementStarted();
}

void ScrollFocusController::OnBeginDrag(const Engine::PointerEvent&) {
  // From here on OnEndDrag ends the movement, and the check for a lifted finger in OnUpdate must
  // not do so too.
  _isHeldWithoutDrag = false;
  MovementStarted();
}

void ScrollFocusController::OnScrollMove() {
  scrolling = true;
  scrollPauseTime = 0;
  MovementStarted();
}

bool ScrollFocusController::IsSlowEnoughToSnap() const {
  return !scrollRect || !scrollRect->inertia || Engine::Length(scrollRect->Velocity()) < minVelocityForSnap;
}

void ScrollFocusController::MovementFinished() {
  if (!scrollRect) return;
  // A watch left from an earlier end of movement must not call this method a second time.
  inertiaWatchRoutine.StopCoroutine();
  if (!snap) {
    ChangeFocus(FindNearest());
  } else if (!IsSlowEnoughToSnap()) {
    // The snap is owed while the list coasts, so that OnPotentialDrag can tell a tap that catches
    // it from a tap on a list at rest.
    _isSnapOwed = true;
    const Engine::RoutineHandle watch = Scheduler::instance().DoWhen(
        [this] { return IsSlowEnoughToSnap(); }, {this, &ScrollFocusController::MovementFinished}, true);
    SchedulerExtensions::ReplaceOrStartScheduledAction(inertiaWatchRoutine, watch);
  } else if (ScrollPoint* nearest = FindNearest()) {
    // Listeners still get the old point from GetCurrentItem, as MoveTo changes it only afterwards.
    OnBeforeSnapToScrollPoint(nearest);
    MoveTo(nearest);
  }
}

ScrollPoint* ScrollFocusController::FindNearest() const {
  ScrollPoint* nearest = nullptr;
  float shortest = 0;
  for (ScrollPoint* point : focusPoints) {
    if (!point) continue;
    const float distance = point->AbsoluteDistanceToPosition(scrollRect->NormalizedPosition());
    // The strict comparison keeps the earlier point on a tie: distances of 0.3, 0.1 and 0.1 give
    // the second point.
    if (!nearest || distance < shortest) {
      nearest = point;
      shortest = distance;
    }
  }
  return nearest;
}

void ScrollFocusController::MoveTo(ScrollPoint* point) {
  if (!point) return;
  // A short drag that falls back to the current point glides without a Defocus and Focus pair.
  if (point != current) {
    if (current) current->Defocus();
    current = point;
    _isFocusPending = true;
  }
  _isSnapOwed = true;
  scrollMover->MoveTo(point->ScrollPosition(), {this, &ScrollFocusController::Arrive});
}

void ScrollFocusController::Arrive() {
  _isSnapOwed = false;
  // The focus stays owed when a second move to the same point has replaced the one that was to give it.
  if (std::exchange(_isFocusPending, false) && current) current->Focus();
}

void ScrollFocusController::ChangeFocus(ScrollPoint* point) {
  if (!point || point == current) return;
  if (current) current->Defocus();
  current = point;
  // The focus is given right below, so an arrival still to come must not give it again.
  _isFocusPending = false;
  point->Focus();
}

void ScrollFocusController::SetPointsDirty() {
  for (ScrollPoint* point : focusPoints) {
    if (point) point->SetDirty(true);
  }
}

void FocusedScrollBar::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("focusController", focusController);
}

}  // namespace SimpleUI::ScrollExtensions
