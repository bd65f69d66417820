/*
 * Turns drags and taps on catalogue cells into strokes of the wall roller or the floor brush. A
 * drag moves the tool with the finger, reveals the tried look through the trail and the circle,
 * and floods the half when released on a matching surface; a tap goes straight to the flood.
 * Either outcome is reported through OnToolEndDragAction before Park makes the tool idle, because
 * Park clears the touched surface that the report carries.
 */
#include "BackgroundMaker/painting/BackgroundMakerTool.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "engine/animation/Tween.h"
#include "framework/utils/Timers.h"

namespace BackgroundMaker {

using namespace Engine;

namespace {

/// From the finger, which holds the handle, to the part that paints.
constexpr Vec2 ROLLER_OFFSET{-0.6f, 1}, BRUSH_OFFSET{-2, -1};
constexpr Vec2 PARKING_PLACE{0, 10};
constexpr float BRUSH_TAP_Y = -2;
constexpr float FULL_CIRCLE_SCALE = 35, SHRINK_SPEED = 75;
constexpr float REST_TIME = 0.3f, POP_TIME = 0.25f;
// The local x by which the scene marks a surface as one of the right half.
constexpr float RIGHT_WALL_ABOVE_X = 10, RIGHT_FLOOR_BELOW_X = 1;

}  // namespace

void BackgroundMakerTool::Describe(Fields& fields) {
  DragDropItemBase::Describe(fields);
  fields("categoryType", _categoryType);
  fields("circle", _circle);
  fields("trail", _trail);
  fields("rightMaskingBackgroundMaterial", _rightMaskingBackgroundMaterial);
  fields("leftMaskingBackgroundMaterial", _leftMaskingBackgroundMaterial);
  fields("rightMaskingFloorMaterial", _rightMaskingFloorMaterial);
  fields("leftMaskingFloorMaterial", _leftMaskingFloorMaterial);
}

void BackgroundMakerTool::OnCreate() {
  // Ahead of the walls and floors: a stroke that the next one cuts short commits its own look before that is replaced.
  BackgroundMakerThumb::OnThumbBeginDragAction.Subscribe(this, &BackgroundMakerTool::OnThumbBeginDrag);
  BackgroundMakerThumb::OnThumbDragAction.Subscribe(this, &BackgroundMakerTool::OnThumbDrag);
  BackgroundMakerThumb::OnThumbEndDragAction.Subscribe(this, &BackgroundMakerTool::OnThumbEndDrag);
  BackgroundMakerThumb::OnThumbClickAction.Subscribe(this, &BackgroundMakerTool::OnThumbClick);
}

void BackgroundMakerTool::InitIfNeeded(bool isInteractable) {
  DragDropItemBase::InitIfNeeded(isInteractable);
  _fixedOffset = IsRoller() ? ROLLER_OFFSET : BRUSH_OFFSET;
}

void BackgroundMakerTool::SetCamera() { _camera = &BackgroundMakerManager::Instance->GetCamera(); }

// A dragged stroke.

void BackgroundMakerTool::OnThumbBeginDrag(BackgroundMakerThumb& thumb) {
  // A drag from another category's cell leaves this tool without a cell, so the drag and end
  // events that follow pass it by. A flood still running here goes on.
  _thumb = thumb.GetCategoryType() == _categoryType ? &thumb : nullptr;
  if (!_thumb) return;
  // FinishFlood needs the old stroke's surface, which Park clears. After a tap it also starts
  // shrinking the whole tool, which Park stops, so the new drag begins at scale 1.
  FinishFlood();
  Park();
  OnBeginDrag(thumb.OnBeginDragEventData());
}

void BackgroundMakerTool::OnThumbDrag(BackgroundMakerThumb& thumb) {
  if (_thumb) OnDrag(thumb.OnDragEventData());
}

void BackgroundMakerTool::OnThumbEndDrag(BackgroundMakerThumb& thumb) {
  if (std::exchange(_thumb, nullptr)) OnEndDrag(thumb.OnEndDragEventData());
}

void BackgroundMakerTool::OnBeginDragInternal() {
  GetNode().SetPosition(_thumb->GetNode().Position());
  // A first guess from the side on which the cell lies; OnTriggerStay sets the mask again from the
  // surface touched.
  UseMaskOf(GetNode().Position().x > 0);
  _noTriggers = false;
  _circle->SetEnabled(true);
  // The tool has just jumped here from its parking place. Clearing the trail a frame later keeps
  // that jump from being painted, and a drag already over by then leaves the trail off.
  OrvikCore::Utils::ExecuteNextFrame(this, [this] {
    _trail->Clear();
    _trail->SetEnabled(IsDragged());
  });
}

void BackgroundMakerTool::WhileSyncPosition() {
  const Vec2 position = GetNode().Position();
  if (_currentSurface) SetStationary(std::exchange(_lastPosition, position) == position);
}

void BackgroundMakerTool::SetStationary(bool isStationary) {
  // Just a change gets through, so a finger that stays still does not keep restarting the timer.
  if (std::exchange(_isStationary, isStationary) == isStationary) return;
  _rest.Stop();
  if (isStationary) {
    _rest = OrvikCore::Utils::SetTimer(this, REST_TIME, [this] {
      // After release the circle belongs to Flood; expanding it here would replace the tween that
      // ends the stroke.
      if (IsDragged()) Expand();
    });
  } else {
    Tween::Stop(&_circle->GetNode());
    Tween::ScaleTo(&_circle->GetNode(), Vec2(1), {.speed = SHRINK_SPEED});
  }
}

void BackgroundMakerTool::OnTriggerStay(Collider2D& other) {
  // The first surface holds the tool until its own contact ends. A neighbour that is already
  // overlapped can take over then, as staying contacts count too.
  if (_noTriggers || _currentSurface || other.Tag() != (IsRoller() ? "Wall" : "Floor")) return;
  _currentSurface = &other.GetNode();
  ResetCircle();
  const float x = _currentSurface->LocalPosition().x;
  // A wall at local x 12 is right and one at 10 is left; a floor at 0 is right and one at 1 is
  // left.
  UseMaskOf(IsRoller() ? x > RIGHT_WALL_ABOVE_X : x < RIGHT_FLOOR_BELOW_X);
}

void BackgroundMakerTool::OnTriggerEnd(Collider2D& other) {
  if (_noTriggers || _currentSurface != &other.GetNode()) return;
  _currentSurface = nullptr;
  SetStationary(false);
}

void BackgroundMakerTool::OnEndDragInternal() {
  if (_currentSurface) {
    OnToolPaintingAction();
    return Flood(false);
  }
  OnToolEndDragAction({_categoryType, false, nullptr, false});
  Park();
}

// A tapped stroke.

void BackgroundMakerTool::OnThumbClick(BackgroundMakerThumb& thumb) {
  if (thumb.GetCategoryType() != _categoryType) return;
  FinishFlood();
  Park();
  const Vec2 view = _camera->GetNode().Position();
  UseMaskOf(view.x > 0);
  GetNode().SetPosition({view.x, IsRoller() ? view.y : BRUSH_TAP_Y});
  GetNode().SetLocalScale(0);
  _circle->SetEnabled(true);
  Tween::ScaleTo(&GetNode(), Vec2(1), {.time = POP_TIME, .ease = Ease::OutBack});
  Flood(true);
}

// The reveal.

void BackgroundMakerTool::UseMaskOf(bool isRightHalf) {
  const Material& wall = isRightHalf ? _rightMaskingBackgroundMaterial : _leftMaskingBackgroundMaterial;
  const Material& floor = isRightHalf ? _rightMaskingFloorMaterial : _leftMaskingFloorMaterial;
  _circle->SetMaterial(IsRoller() ? wall : floor);
  _trail->SetMaterial(_circle->GetMaterial());
}

void BackgroundMakerTool::ResetCircle() {
  Tween::Stop(&_circle->GetNode());
  _circle->GetNode().SetLocalScale(1);
}

void BackgroundMakerTool::Expand(Callback<> onFull) {
  Tween::Stop(&_circle->GetNode());
  Tween::ScaleTo(&_circle->GetNode(), Vec2(FULL_CIRCLE_SCALE),
                 {.speed = EXPAND_SPEED, .ease = Ease::Linear, .onComplete = std::move(onFull)});
}

void BackgroundMakerTool::Flood(bool isAfterClick) {
  // Freezes the current surface, which FinishFlood still has to report.
  _noTriggers = true;
  _isFlooding = true;
  _isAfterClick = isAfterClick;
  Expand({this, &BackgroundMakerTool::FinishFlood});
}

void BackgroundMakerTool::FinishFlood() {
  // Called when the circle is full and when a new stroke cuts in; clearing the flag lets one flood
  // report once.
  if (!std::exchange(_isFlooding, false)) return;
  OnToolEndDragAction({_categoryType, true, _currentSurface, _isAfterClick});
  if (!_isAfterClick) return Park();
  // The half has its look by now, and the delete cell may take that away again while the tool leaves.
  _circle->SetEnabled(false);
  Tween::ScaleTo(&GetNode(), Vec2(0),
                 {.time = POP_TIME, .ease = Ease::InBack, .onComplete = {this, &BackgroundMakerTool::Park}});
}

void BackgroundMakerTool::Park() {
  Tween::Stop(&GetNode());
  // May start a shrinking tween on the circle, so ResetCircle has to follow, to stop it and set
  // scale 1 at once.
  SetStationary(false);
  ResetCircle();
  _circle->SetEnabled(false);
  _trail->SetEnabled(false);
  _currentSurface = nullptr;
  _noTriggers = true;
  GetNode().SetLocalScale(1);
  GetNode().SetPosition(PARKING_PLACE);
}

}  // namespace BackgroundMaker
