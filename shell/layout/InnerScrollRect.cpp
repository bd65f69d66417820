/*
 * Splits scroll input between this view and the nearest scroll view above it. The choice is made
 * once, when a drag begins, and kept in `_isAffectingParent` until the drag ends, so the moves and
 * the end go to the view that got the begin. A wheel step is judged by itself and leaves that flag
 * alone.
 */
#include "shell/layout/InnerScrollRect.h"

namespace OrvikCore {

void InnerScrollRect::FindParentScrollRect() {
  // Starts at the parent node, so that the search can't find this view itself.
  const Engine::Node* parent = GetNode().Parent();
  _parentScrollRect = parent ? parent->GetInParents<Engine::ScrollRect>() : nullptr;
}

bool InnerScrollRect::BelongsToParent(Engine::Vec2 movement) const {
  const float sideways = std::abs(movement.x), upright = std::abs(movement.y);
  // With `horizontal` set, a movement of (3, -8) goes to the parent, as 8 > 3. A tie such as (5,
  // 5) stays here.
  return _parentScrollRect && (horizontal ? upright > sideways : sideways > upright);
}

void InnerScrollRect::OnPotentialDrag(const Engine::PointerEvent& event) {
  ScrollRect::OnPotentialDrag(event);
  // A finger that comes down stops a fling of either view.
  if (_parentScrollRect) _parentScrollRect->OnPotentialDrag(event);
}

void InnerScrollRect::OnBeginDrag(const Engine::PointerEvent& event) {
  _isAffectingParent = BelongsToParent(event.position - event.pressPosition);
  if (_isAffectingParent) {
    _parentScrollRect->OnBeginDrag(event);
  } else {
    ScrollRect::OnBeginDrag(event);
  }
}

void InnerScrollRect::OnDrag(const Engine::PointerEvent& event) {
  if (_isAffectingParent) {
    _parentScrollRect->OnDrag(event);
  } else {
    ScrollRect::OnDrag(event);
  }
}

void InnerScrollRect::OnEndDrag(const Engine::PointerEvent& event) {
  // Clears the flag before the call, so it is already false while the parent handles the end.
  if (std::exchange(_isAffectingParent, false)) {
    _parentScrollRect->OnEndDrag(event);
  } else {
    ScrollRect::OnEndDrag(event);
  }
}

void InnerScrollRect::OnWheel(Engine::Vec2 notches) {
  if (BelongsToParent(notches)) {
    _parentScrollRect->OnWheel(notches);
  } else {
    ScrollRect::OnWheel(notches);
  }
}

}  // namespace OrvikCore
