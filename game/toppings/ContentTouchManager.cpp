#include "game/toppings/ContentTouchManager.h"

#include "engine/input/Input.h"
#include "game/toppings/ThumbnailItem.h"

using namespace Engine;

void ContentTouchManager::OnUpdate() {
  if (isPointerDown && !Input::IsPointerHeld()) OnCancel();
  // The panel was changed under a finger that was pulling.
  if (!touchThumbnail) scrollRect->SetEnabled(true);
}

void ContentTouchManager::OnPointerDown(const PointerEvent& event) {
  if (isPointerDown) return;
  isPointerDown = true;
  _finger = event.finger;
  touchThumbnail = nullptr;
  for (const Node* hit : RaycastAll(event.position)) {
    if (!touchThumbnail) touchThumbnail = hit->Get<ThumbnailItem>();
  }
}

void ContentTouchManager::OnBeginDrag(const PointerEvent& event) {
  if (!isPointerDown || event.finger != _finger) return;
  canDrag = static_cast<bool>(touchThumbnail);
  if (!canDrag) return;
  // Neither the list nor the dish moves until the direction is known.
  scrollRect->SetEnabled(false);
  _undecided = event;
  // A first movement as long as that already has one.
  if (Distance(event.position, event.pressPosition) >= DecidingDistance()) Decide(event, event.pressPosition);
}

void ContentTouchManager::OnDrag(const PointerEvent& event) {
  if (event.finger != _finger) return;
  if (!_undecided) {
    if (IsForThumbnail(event)) touchThumbnail->OnDrag();
  } else if (!touchThumbnail || Distance(event.position, _undecided->position) >= DecidingDistance()) {
    // Measured from where the drag began rather than from the press, which leaves out the wobble before it.
    Decide(event, _undecided->position);
  }
}

float ContentTouchManager::DecidingDistance() const { return DECIDING_DISTANCE * GetNode().WorldScale().y; }

void ContentTouchManager::Decide(const PointerEvent& event, Vec2 from) {
  PointerEvent begin = *std::exchange(_undecided, std::nullopt);
  const Vec2 movement = event.position - from;
  canDrag = touchThumbnail && movement.y >= std::abs(movement.x);
  if (canDrag) {
    touchThumbnail->OnBeginDrag();
    return touchThumbnail->OnDrag();
  }
  // From the press, so that the dish that the finger took comes back under it.
  begin.position = begin.pressPosition;
  scrollRect->SetEnabled(true);
  scrollRect->OnBeginDrag(begin);
  scrollRect->OnDrag(event);
}

void ContentTouchManager::OnPointerUp(const PointerEvent& event) {
  if (!isPointerDown || event.finger != _finger) return;
  isPointerDown = false;
  _undecided.reset();
  scrollRect->SetEnabled(true);
  // A drag too short to have a direction is a tap on the dish.
  if (IsForThumbnail(event)) touchThumbnail->OnPointerUp();
  canDrag = true;
}

void ContentTouchManager::OnEndDrag(const PointerEvent& event) {
  if (IsForThumbnail(event)) touchThumbnail->OnEndDrag();
}

void ContentTouchManager::OnCancel() {
  const PointerEvent release{.finger = _finger};
  OnPointerUp(release);
  OnEndDrag(release);
}

bool ContentTouchManager::IsForThumbnail(const PointerEvent& event) const {
  return event.finger == _finger && touchThumbnail && canDrag;
}
