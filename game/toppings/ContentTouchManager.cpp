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
  const Vec2 movement = event.position - event.pressPosition;
  canDrag = touchThumbnail && movement.y >= std::abs(movement.x);
  if (!canDrag) return;
  scrollRect->SetEnabled(false);
  touchThumbnail->OnBeginDrag();
}

void ContentTouchManager::OnDrag(const PointerEvent& event) {
  if (IsForThumbnail(event)) touchThumbnail->OnDrag();
}

void ContentTouchManager::OnPointerUp(const PointerEvent& event) {
  if (!isPointerDown || event.finger != _finger) return;
  isPointerDown = false;
  scrollRect->SetEnabled(true);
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
