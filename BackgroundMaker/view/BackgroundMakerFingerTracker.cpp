/*
 * Places a trigger node anew on every update. While one finger drags an item the node sits under
 * that finger, where it can enter a move zone; otherwise it returns to the camera's position.
 */
#include "BackgroundMaker/view/BackgroundMakerFingerTracker.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/items/BackgroundMakerItem.h"
#include "engine/input/Input.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerFingerTracker::Init() {
  _camera = &BackgroundMakerManager::Instance->GetCamera();
  BackgroundMakerItem::OnItemDragAction.Subscribe(this, &BackgroundMakerFingerTracker::OnItemDrag);
}

void BackgroundMakerFingerTracker::OnUpdate() {
  // A second finger during a drag leaves the node where it was.
  if (!_camera || (_isDraggingItem && GeneralUtils::IsMultiTouch())) return;
  const bool follows = _isDraggingItem && Input::TouchCount() == 1;
  GetNode().SetPosition(follows ? GeneralUtils::FingerWorldPoint(*_camera, Input::Touches().front().finger)
                                : _camera->GetNode().Position());
}

}  // namespace BackgroundMaker
