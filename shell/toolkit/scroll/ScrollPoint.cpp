/*
 * Works out where the view must stand to centre an item, and how far away it is from there.
 * ScrollPosition asks the controller only while the point is dirty and otherwise returns the kept
 * result, on which the distance and side queries build. A dynamic point measures again whenever
 * the view's value changes.
 */
#include "shell/toolkit/scroll/ScrollPoint.h"

#include <glm/common.hpp>

namespace SimpleUI::ScrollExtensions {

using Engine::Vec2;

void ScrollPoint::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("OnFocus", _boundToFocus);
  fields("OnFocusLost", _boundToFocusLost);
}

void ScrollPoint::Initialize() {
  scrollController = GetNode().GetInParents<ScrollRectController>();
  scrollRect = GetNode().GetInParents<Engine::ScrollRect>();
  // Stays false until both parents are found, so that a later query looks them up again.
  initialized = scrollController && scrollRect;
}

void ScrollPoint::RefreshPosition() {
  initialized = false;
  dirty = true;
}

void ScrollPoint::Focus() {
  _boundToFocus.Call();
  OnFocus();
}

void ScrollPoint::Defocus() {
  _boundToFocusLost.Call();
  OnFocusLost();
}

void ScrollPoint::SetDirty(bool isDirty) {
  dirty = isDirty;
  OnDirty();
}

Vec2 ScrollPoint::ScrollPosition() {
  if (!initialized) Initialize();
  // Without a controller the point stays dirty and gives the last known position, which is (0, 0)
  // at the start.
  if (dirty && scrollController) {
    centeredPosition = scrollController->GetCenteredNormalizedPosition(Rect());
    SetDirty(false);
  }
  return centeredPosition;
}

Vec2 ScrollPoint::ViewPosition() {
  if (!initialized) Initialize();
  return scrollRect ? scrollRect->NormalizedPosition() : Vec2(0);
}

Vec2 ScrollPoint::ScrolledAxes() const {
  return scrollRect ? Vec2(scrollRect->horizontal, scrollRect->vertical) : Vec2(0);
}

float ScrollPoint::DistanceToPosition(Vec2 position) {
  const Vec2 offset = position - ScrollPosition();
  const Vec2 axes = ScrolledAxes();
  // Equal axes mean a view that scrolls both ways or not at all, and give the plain length.
  // Otherwise only the scrolled axis counts: an offset of (0.2, -0.3) in a vertical view gives
  // -0.3.
  distance = axes.x == axes.y ? Engine::Length(offset) : offset[axes.x > 0 ? 0 : 1];
  return distance;
}

Vec2 ScrollPoint::DifferenceToFocus() {
  const Vec2 difference = glm::abs(ScrollPosition() - ViewPosition());
  return difference * ScrolledAxes();
}

void DynamicScrollPoint::OnCreate() {
  // The base class looks up the scroll view, which the subscription below needs.
  ScrollPoint::OnCreate();
  if (scrollRect) scrollRect->onValueChanged.Subscribe(this, &DynamicScrollPoint::UpdateDistance);
}

Engine::Routine DynamicScrollPoint::UpdateDistanceDelay() {
  co_await Engine::EndOfFrame();
  UpdateDistance(ViewPosition());
}

}  // namespace SimpleUI::ScrollExtensions
