/*
 * Lets a finger pick up a node, carry it and put it down, and makes the node wiggle when it is
 * clicked. Beginning a drag starts a routine that moves the node once a frame until
 * StopSyncPosition ends it. A click leads through the wiggle to a slide home if the node is out of
 * place. Interaction is off from the wiggle until OnCompleteReturnToInitialPosition turns it on
 * again, so an override of that method has to do the same.
 */
#include "BackgroundMaker/DragDropItemBase.h"

#include "BackgroundMaker/GeneralUtils.h"
#include "engine/animation/Tween.h"

namespace BackgroundMaker {

using namespace Engine;

void DragDropItemBase::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("initialPosition", _initialPosition);
}

void DragDropItemBase::InitIfNeeded(bool isInteractable) {
  if (std::exchange(_isInited, true)) return;
  SetCamera();
  _isInteractable = isInteractable;
}

void DragDropItemBase::OnBeginDrag(const PointerEvent& event) {
  if (!_isInteractable) {
    // Remembered until the drag ends, so that a drag begun during an animation stays refused even
    // if the animation finishes under the finger.
    _isPressedWhileNotInteractable = true;
    return;
  }
  // A follower left from an earlier drag would otherwise go on moving the node alongside the new
  // one.
  StopSyncPosition();
  _finger = event.finger;
  _isCarried = true;
  _syncPosition = StartRoutine(SyncPosition());
  OnBeginDragInternal();
}

void DragDropItemBase::OnEndDrag(const PointerEvent&) {
  if (std::exchange(_isPressedWhileNotInteractable, false) || !_isInteractable) return;
  StopSyncPosition();
  // A subclass may pass on drags that it does not carry, such as swipes of the room: they put nothing down.
  if (std::exchange(_isCarried, false)) OnEndDragInternal();
}

void DragDropItemBase::OnPointerClick(const PointerEvent& event) {
  if (!event.isDragging && _isInteractable && !_isPressedWhileNotInteractable) OnPointerClickInternal();
}

Vec2 DragDropItemBase::PointerWorldPoint() const { return GeneralUtils::FingerWorldPoint(*_camera, _finger); }

// With the finger at x 5 and the node at x 4 the offset is 1, so a finger at x 7 puts the node at
// x 6, plus any fixed offset.
Routine DragDropItemBase::SyncPosition() { return Follow(PointerWorldPoint() - GetNode().Position()); }

Routine DragDropItemBase::Follow(Vec2 grabOffset) {
  _isDragged = true;
  // The loop has no exit of its own; it runs until its routine is stopped.
  while (true) {
    MoveWithFinger(PointerWorldPoint() - grabOffset + _fixedOffset);
    WhileSyncPosition();
    co_await NextFrame();
  }
}

void DragDropItemBase::StopSyncPosition() {
  _isDragged = false;
  _syncPosition.Stop();
}

void DragDropItemBase::AnimateRotate() {
  _isInteractable = false;
  GeneralUtils::AnimateRotate(GetNode(), GeneralUtils::WIGGLE_ANGLE,
                              {.OnCompleteAction = {this, &DragDropItemBase::CheckIfNeededToReturnToInitialPosition}});
}

void DragDropItemBase::CheckIfNeededToReturnToInitialPosition() {
  constexpr float SAME_PLACE = 1e-5f;
  // A node that is already home skips the half-second slide and can be used again at once.
  if (Distance(GetNode().LocalPosition(), _initialPosition) < SAME_PLACE) return OnCompleteReturnToInitialPosition();
  ReturnToInitialPosition();
}

float DragDropItemBase::ReturnToInitialPosition() {
  _isInteractable = false;
  Tween::MoveTo(&GetNode(), _initialPosition,
                {.time = RETURN_TIME,
                 .ease = Ease::Linear,
                 .isLocal = true,
                 .onComplete = {this, &DragDropItemBase::OnCompleteReturnToInitialPosition}});
  return RETURN_TIME;
}

}  // namespace BackgroundMaker
