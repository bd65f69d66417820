/*
 * Turns an item's place in the world into the scroll position that brings it to the middle of the
 * view. The content and view nodes are looked up on creation, or at the first query if that comes
 * earlier, and then kept.
 */
#include "shell/toolkit/scroll/ScrollRectController.h"

#include "engine/ui/layout/Layout.h"

namespace SimpleUI::ScrollExtensions {

using Engine::Vec2;

void ScrollRectController::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("scrollRect", scrollRect);
}

void ScrollRectController::OnCreate() {
  if (!initialized) Initialize();
}

void ScrollRectController::Initialize() {
  if (!scrollRect) scrollRect = GetNode().Get<Engine::ScrollRect>();
  m_ContentRect = scrollRect->Content();
  m_ViewRect = scrollRect->Viewport();
  Engine::Layout::Force();
  initialized = true;
}

Vec2 ScrollRectController::GetCenteredNormalizedPosition(const Engine::Node& target) {
  if (!initialized) Initialize();
  // The rects below must be measured after any pending layout, or the result would fit the items'
  // old places.
  Engine::Layout::Update();
  const Engine::Rect ViewRectWorldCoordinates = m_ViewRect->WorldRect();
  const Engine::Rect ContentRectWorldCoordinates = m_ContentRect->WorldRect();
  const Vec2 centerPosition = ViewRectWorldCoordinates.Center();
  const Vec2 difference = centerPosition - target.Position();
  const Vec2 viewRectWorldSize = ViewRectWorldCoordinates.Size();
  const Vec2 contentRectWorldSize = ContentRectWorldCoordinates.Size();
  // A normalised position spans the part of the content that does not fit in the view. With
  // content 3000 high, a view 1000 high and an item 500 below the centre, this is 500 / 2000 =
  // 0.25, and a position of 0.6 becomes 0.35.
  const Vec2 normalizedDifference = difference / (contentRectWorldSize - viewRectWorldSize);

  const bool isRestricted = scrollRect->movementType != Engine::ScrollRect::MovementType::Unrestricted;
  Vec2 position = scrollRect->NormalizedPosition();
  for (const int axis : {0, 1}) {
    // Content as large as the view divides by zero, and the infinity or NaN must not reach the
    // position.
    if (std::isfinite(normalizedDifference[axis])) position[axis] -= normalizedDifference[axis];
    // An item near an edge ends up off centre here, as the view cannot scroll past 0 or 1.
    if (isRestricted) position[axis] = Engine::Clamp01(position[axis]);
  }
  return position;
}

void ScrollRectController::CenterOn(const Engine::Node& target) {
  const Vec2 position = GetCenteredNormalizedPosition(target);
  scrollRect->SetNormalizedPosition(position);
}

}  // namespace SimpleUI::ScrollExtensions
