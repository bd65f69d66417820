/*
 * Turns touches on the room into deselection and camera movement. Presses are counted for a short
 * while before one of them may deselect; drags and the two move zones both end in MoveCamera,
 * which keeps the camera within the room. A tool switches panning, scrolling and the counting of
 * presses off through _isInteractable until its stroke ends.
 */
#include "BackgroundMaker/view/BackgroundMakerWorldInteractionManager.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumb.h"
#include "BackgroundMaker/painting/BackgroundMakerTool.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/utils/Screen.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerWorldInteractionManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("fingerTracker", _fingerTracker);
  fields("leftMoveZone", _leftMoveZone);
  fields("rightMoveZone", _rightMoveZone);
}

void BackgroundMakerWorldInteractionManager::Init() {
  using Self = BackgroundMakerWorldInteractionManager;
  _camera = &BackgroundMakerManager::Instance->GetCamera();
  // With an aspect ratio of 1.6 and a half height of 5 the view reaches 8 to each side, so the
  // camera may go 12.225 from the middle. The floor of 0 keeps the clamp's bounds in order when
  // the view is wider than the room.
  _xRangeLimit =
      std::max(0.f, ROOM_HALF_WIDTH - OrvikCore::Utils::GetScreenAspectRatio() * _camera->OrthographicSize());
  _fingerTracker->Init();
  _leftMoveZone->Init();
  _rightMoveZone->Init();
  BackgroundMakerMoveZone::OnMoveZoneTriggerAction.Subscribe(this, &Self::OnMoveZoneTrigger);
  BackgroundMakerThumb::OnThumbClickAction.Subscribe(this, [this](BackgroundMakerThumb&) { OnThumbClick(); });
  BackgroundMakerTool::OnToolEndDragAction.Subscribe(this, [this](const StrokeEnd&) { OnToolEndDrag(); });
  BackgroundMakerTool::OnToolPaintingAction.Subscribe(this, &Self::OnToolPainting);
  Input::OnAnyPress.Subscribe(this, [this](const PointerEvent&) { OnAnyPress(); });
}

void BackgroundMakerWorldInteractionManager::OnThumbClick() {
  if (IsToolCategory(BackgroundMakerManager::Instance->GetCategoryType())) _isInteractable = false;
}

void BackgroundMakerWorldInteractionManager::OnAnyPress() {
  // The exchange yields the time of the press before this one and stores the new one: presses at
  // 3.00 and 3.06 give 0.06, which is within the limit.
  const double sinceLastPress = Time::Now() - std::exchange(_timeOfLastPress, Time::Now());
  _isPinchLanding = GeneralUtils::IsMultiTouch() && sinceLastPress <= TOUCH_COUNT_TIME;
}

void BackgroundMakerWorldInteractionManager::OnPointerDown(const PointerEvent&) {
  if (!_isInteractable) return;
  ++_touchCount;
  // Each new press starts the wait again, so the count is read 0.1 seconds after the last one.
  _touchCountCheck.Stop();
  _touchCountCheck = StartRoutine(TouchCountCheck());
}

Routine BackgroundMakerWorldInteractionManager::TouchCountCheck() {
  co_await Seconds(TOUCH_COUNT_TIME);
  // The count goes back to 0 whatever the outcome. Two quick presses make it 2 and deselect
  // nothing.
  if (std::exchange(_touchCount, 0) == 1 && !_isPinchLanding) OnDeselectAction();
}

void BackgroundMakerWorldInteractionManager::OnDrag(const PointerEvent& eventData) {
  // The minus sign makes the room follow the finger: 50 pixels to the right move the camera 0.5
  // units to the left.
  if (_isInteractable && !GeneralUtils::IsMultiTouch()) MoveCamera(-eventData.delta.x / PIXELS_PER_PANNED_UNIT);
}

void BackgroundMakerWorldInteractionManager::GetDragFromItem(const PointerEvent& eventData) {
  OnDeselectAction();
  OnDrag(eventData);
}

void BackgroundMakerWorldInteractionManager::OnMoveZoneTrigger(MoveZoneType moveZoneType, bool value) {
  // Stopping first keeps a single scroll running, whichever zone reports.
  _edgeScroll.Stop();
  if (value) _edgeScroll = StartRoutine(MoveZoneRoutine(moveZoneType == MoveZoneType::Right));
}

Routine BackgroundMakerWorldInteractionManager::MoveZoneRoutine(bool isRight) {
  while (true) {
    // Asked on each frame, so a scroll that was held up goes on while the finger is still in the
    // zone.
    if (_isInteractable) MoveCamera((isRight ? MOVE_ZONE_SPEED : -MOVE_ZONE_SPEED) * Time::Delta());
    co_await NextFrame();
  }
}

void BackgroundMakerWorldInteractionManager::MoveCamera(float distance) {
  Node& camera = _camera->GetNode();
  camera.SetPosition({std::clamp(camera.Position().x + distance, -_xRangeLimit, _xRangeLimit), camera.Position().y});
}

}  // namespace BackgroundMaker
