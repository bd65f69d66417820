/*
 * Resizes the selected item while a corner handle is dragged. The start of a drag records the item
 * and its diagonal and starts a routine that, frame by frame, turns the distance between the
 * dragged and the opposite corner into a scale. The recorded item also keeps that routine alive,
 * until EndScaling clears it when the drag ends or the item is deselected.
 */
#include "BackgroundMaker/selection/BackgroundMakerItemHandle.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/selection/BackgroundMakerItemsGUIManager.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerItemHandle::Describe(Fields& fields) {
  BackgroundMakerItemHelper::Describe(fields);
  fields("handleType", _handleType);
  fields("otherHandle", _otherHandle);
}

void BackgroundMakerItemHandle::Init() { _camera = &BackgroundMakerManager::Instance->GetCamera(); }

void BackgroundMakerItemHandle::OnBeginDrag(const PointerEvent& event) {
  BackgroundMakerItem* item = BackgroundMakerItemsGUIManager::Instance->SelectedItem();
  if (GeneralUtils::IsMultiTouch() || !item || !item->IsSelected()) return;
  _selectedItem = item;
  _initialMagnitude = Length(item->Properties().SpriteHalfVector * 2.f);
  item->ComeToRest();
  item->TriggerOnScaleAction(true);
  _scaling = StartRoutine(ScaleRoutine(event.finger));
}

void BackgroundMakerItemHandle::EndScaling() {
  _scaling.Stop();
  // Cleared before the event goes out, so a deselection followed by the end of the drag reports
  // the end once.
  if (const auto item = std::exchange(_selectedItem, nullptr)) item->TriggerOnScaleAction(false);
}

Routine BackgroundMakerItemHandle::ScaleRoutine(int finger) {
  const Vec2 toCorner = _selectedItem->Properties().HandlesPadding * Inward();
  const Vec2 grabOffset = GeneralUtils::FingerWorldPoint(*_camera, finger) - GetNode().Position();
  // Taken once, before the other handle starts to move with the growing item.
  const Vec2 pivot = _otherHandle->Position() - toCorner;
  float target = _selectedItem->OwnScale();
  for (ScaleSmoother smoother; _selectedItem; co_await NextFrame()) {
    // The corner follows the finger on screen, and the limits bound the item's own size, as in a pinch: a small item
    // on an enlarged large one must not jump when a handle takes over from the fingers.
    const Vec2 corner = GeneralUtils::FingerWorldPoint(*_camera, finger) - grabOffset + toCorner;
    // With a diagonal of 4 at scale 1, a corner 6 away from the pivot and a carried scale of 1.5,
    // the own scale is 6 / 4 / 1.5 = 1.
    if (IsOnOwnSide(corner)) target = Distance(corner, pivot) / _initialMagnitude / _selectedItem->CarriedScale();
    target = _selectedItem->ClampScale(target);
    _selectedItem->SetOwnScale(smoother.Step(_selectedItem->OwnScale(), target), pivot);
  }
}

bool BackgroundMakerItemHandle::IsOnOwnSide(Vec2 corner) const {
  const Vec2 outward = (_selectedItem->Picture().Position() - corner) * Inward();
  // One axis is enough: for the top handle, a corner 1 left of the centre but 2 above it still
  // counts.
  return outward.x > 0 || outward.y > 0;
}

}  // namespace BackgroundMaker
