/*
 * Turns touches on an item into selection, dragging, pinching, mirroring and binning, and tells
 * the rest of the mode through static events. Init comes first, then placing by click or by load,
 * which rely on the picture and limits it sets up. A drag takes the item off any large one,
 * selects it, and ends in Drop or ThrowInBin. Resizing changes the picture alone; when the gesture
 * ends, the root is moved to the picture, so that the two share one position again.
 */
#include "BackgroundMaker/items/BackgroundMakerItem.h"

#include <limits>

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumbsManager.h"
#include "BackgroundMaker/items/BackgroundMakerItemsManager.h"
#include "BackgroundMaker/overlays/BackgroundMakerResetPopupManager.h"
#include "BackgroundMaker/overlays/BackgroundMakerScreenshotManager.h"
#include "BackgroundMaker/view/BackgroundMakerWorldInteractionManager.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "framework/utils/Timers.h"

namespace BackgroundMaker {

using namespace Engine;

using enum WorldCore::SpecificBehaviourType;
using GeneralUtils::IsMultiTouch;

namespace {

// Trigger layers. Resting items meet only the selected one and the bin, so a full room costs nothing.
constexpr const char* ITEMS_LAYER = "Items";
constexpr const char* SELECTED_ITEM_LAYER = "SelectedItem";

constexpr float SMALL_ITEM_SCALE = 0.52f;
/// A finger that moves on sooner than this is swiping the room.
constexpr float HOLD_TIME = 0.1f;
constexpr float PUNCH_SCALE = 1.15f, PUNCH_TIME = 0.1f;
constexpr float THROW_TIME = 0.25f;
/// How far two fingers part, in world units, to add 1 to the scale.
constexpr float PINCH_DISTANCE = 3;

int TakeNextId() {
  const int id = Settings::GetInt(BackgroundMakerConstants::NEXT_ITEM_ID_KEY);
  // The largest int is still handed out, and the count then starts again at 0 instead of
  // overflowing.
  Settings::SetInt(BackgroundMakerConstants::NEXT_ITEM_ID_KEY, id < std::numeric_limits<int>::max() ? id + 1 : 0);
  return id;
}

}  // namespace

void BackgroundMakerItem::Describe(Fields& fields) {
  DragDropItemBase::Describe(fields);
  fields("sortingGroup", _sortingGroup);
  fields("spriteRenderer", _spriteRenderer);
}

void BackgroundMakerItem::SetCamera() { _camera = &BackgroundMakerManager::Instance->GetCamera(); }

void BackgroundMakerItem::Init(WorldCore::ItemModelPtr itemModel) {
  const BackgroundMakerManager& mode = *BackgroundMakerManager::Instance;
  _spriteRenderer->SetSprite(itemModel->ItemSprite.Load());
  _specificBehaviourType = itemModel->SpecificBehaviourType;
  // Comes before the scale is read below, so that a small item's initial scale is 0.52 in its
  // properties too.
  if (Is(Small)) Picture().SetLocalScale(SMALL_ITEM_SCALE);
  _initialScale = Picture().LocalScale().x;
  _properties =
      ItemProperties(_spriteRenderer, itemModel, mode.ThumbsManager().GetCategoryType(*itemModel), _initialScale);
  // A loaded item takes a number here as well, and OnInitByLoad then puts the saved one in its
  // place.
  _properties.ID = TakeNextId();

  _spriteRenderer->SetSortingLayer(_properties.SortingLayerName);
  Picture().SetLayer(ITEMS_LAYER);
  _collider = Picture().Add<PolygonCollider2D>();
  GetNode().SetTag(Is(Small) ? "SmallItem" : "Item");
  _parent = &mode.ItemsManager().GetNode();

  // The first of these is raised by an item about to be selected, which is how the one selected
  // before lets go.
  for (Event<>* deselects : {&OnResetStateAction, &BackgroundMakerWorldInteractionManager::OnDeselectAction,
                             &BackgroundMakerScreenshotManager::OnTakeScreenshotAction,
                             &BackgroundMakerResetPopupManager::OnPopupActiveAction}) {
    deselects->Subscribe(this, &BackgroundMakerItem::OnDeselect);
  }
  OnScaleAction.Subscribe(this, &BackgroundMakerItem::OnScale);
  InitIfNeeded(true);
  // Needs the properties and the picture's scale, so it comes after both.
  MeasureCeiling();
}

void BackgroundMakerItem::OnInitByClick() {
  PlaceAt(_camera->GetNode().Position());
  // Whatever other fingers are down: unselected, it would have no place in the drawing order.
  ResetAllItemsInSceneAndUpdateOwn();
  AnimatePunchScale();
}

void BackgroundMakerItem::OnInitByLoad(const ItemData& data, BackgroundMakerItem* largeItem) {
  // On a large item, the root carries what of the saved size lies beyond the item's own limits, as it does for an item
  // dropped on an enlarged one: a pinch starts from a size within them, and the item looks as it did.
  const float scale = data.SpriteRendererLocalScale.x;
  // If the top limit were 1.5 and the saved size 1.8, the picture would get 1.5 and the root 1.2,
  // which multiply to 1.8 again. In the open room the root stays at 1.
  const float ownScale = largeItem ? ClampScale(scale) : scale;
  Picture().SetLocalScale(ownScale);
  GetNode().SetLocalScale(scale / ownScale);
  GetNode().SetPosition(data.Position);
  SetFlipped(data.IsFlipped);
  SetSortingOrder(data.SortingOrder);
  _sortingGroup->SetSortingLayer(_properties.SortingLayerName);
  _properties.ID = data.ID;
  _properties.LargeItem = largeItem;
  MeasureCeiling();
  // Keeps the saved drawing order on the first selection, and keeps the item from jumping under
  // the finger on the first drag.
  _isFirstDrag = false;
}

ItemData BackgroundMakerItem::ToItemData() const {
  // On a large item the root has a scale too, which makes up for that of the picture above it.
  return {
      .SpriteRendererLocalScale = Vec3(Picture().LocalScale().x * GetNode().LocalScale().x),
      .Position = Vec3(Picture().Position(), 0),
      .IsFlipped = _spriteRenderer->IsFlippedX(),
      .SortingOrder = SortingOrder(),
      .LargeItemID = _properties.LargeItem ? _properties.LargeItem->_properties.ID : BackgroundMakerConstants::NO_ID,
      .ID = _properties.ID,
      .ItemModelID = _properties.Item->ID,
      .CategoryType = _properties.CategoryType};
}

// Selection.

void BackgroundMakerItem::OnPointerDown(const PointerEvent&) {
  // A selected item needs no hold: OnBeginDrag lets it be dragged at once.
  if (!_isInteractable || _isSelected) return;
  _timeOnPointerDown = Time::Now();
  _hold.Stop();
  _hold = OrvikCore::Utils::SetTimer(this, HOLD_TIME, [this] { OnHold(); });
}

void BackgroundMakerItem::OnHold() {
  if (!_isInteractable) return;
  if (!IsCarried()) ResetAllItemsInSceneAndUpdateOwn();
  AnimatePunchScale();
}

void BackgroundMakerItem::OnPointerClickInternal() {
  // A click that belongs to a swipe of the room, or that comes while several fingers are down,
  // selects nothing.
  if (!IsMultiTouch() && !_isSelected && !_moveEventDataToWorldInteractionManager) ResetAllItemsInSceneAndUpdateOwn();
}

void BackgroundMakerItem::ResetAllItemsInSceneAndUpdateOwn() {
  // Comes first, while the old selection still stands. Its owner, perhaps this very item, hides
  // the helpers in OnDeselect, so they can be shown only afterwards.
  OnResetStateAction();
  OnHelpersSetActiveAction(true);
  UpdateOrderOnSelection();
  Picture().SetLayer(SELECTED_ITEM_LAYER);
  _isSelected = true;
  OnItemSetSelectedAction(true, *this);
}

void BackgroundMakerItem::OnDeselect() {
  if (!_isSelected) return;
  // Ending a pinch shows the helpers again, so it must come before they are hidden.
  EndPinch();
  OnHelpersSetActiveAction(false);
  OnFauxHelpersSetActiveAction(false);
  Picture().SetLayer(ITEMS_LAYER);
  _sortingGroup->SetSortingLayer(_properties.SortingLayerName);
  _isSelected = false;
  OnItemSetSelectedAction(false, *this);
  // With several fingers down, the end of the drag is reported here, which also sends the bin
  // away.
  if (IsMultiTouch()) OnItemDragAction(false);
}

void BackgroundMakerItem::AnimatePunchScale() {
  // Restores the resting scale before it is noted below. Otherwise a second pulse that began at
  // 1.1 would take 1.1 for the resting scale, and the item would stay enlarged.
  EndPunchScale();
  _isPunchingScale = true;
  _scaleBeforePunch = GetNode().LocalScale();
  GeneralUtils::PlaySound("Item Selected");
  const auto shrinkBack = [this] {
    Tween::ScaleTo(
        &GetNode(), _scaleBeforePunch,
        {.time = PUNCH_TIME, .ease = Ease::Linear, .onComplete = {this, &BackgroundMakerItem::EndPunchScale}});
  };
  Tween::ScaleTo(&GetNode(), _scaleBeforePunch * PUNCH_SCALE,
                 {.time = PUNCH_TIME, .ease = Ease::Linear, .onComplete = {this, shrinkBack}});
}

void BackgroundMakerItem::EndPunchScale() {
  // Does nothing when no pulse runs, so callers need not ask first.
  if (!std::exchange(_isPunchingScale, false)) return;
  Tween::Stop(&GetNode());
  GetNode().SetLocalScale(_scaleBeforePunch);
}

void BackgroundMakerItem::ComeToRest() {
  // The pulse must end first, because the move below multiplies the root's scale into the
  // picture's, and a half-done pulse would become part of the size.
  EndPunchScale();
  if (!_returnToRoom.IsRunning()) return;
  _returnToRoom.Stop();
  MoveBackIntoRoom();
}

// Dragging.

void BackgroundMakerItem::OnBeginDrag(const PointerEvent& event) {
  if (IsMultiTouch()) return StopSyncPosition();
  // If the finger moves on after 0.05 s, the item stays put and the room pans instead. The hold is
  // stopped, or it would select the item in the middle of the swipe.
  if (_isInteractable && !_isSelected && Time::Now() - _timeOnPointerDown < HOLD_TIME) {
    _moveEventDataToWorldInteractionManager = true;
    return _hold.Stop();
  }
  DragDropItemBase::OnBeginDrag(event);
}

void BackgroundMakerItem::OnDrag(const PointerEvent& event) {
  if (IsMultiTouch()) return StopSyncPosition();
  if (_moveEventDataToWorldInteractionManager)
    BackgroundMakerManager::Instance->WorldInteractionManager().GetDragFromItem(event);
}

void BackgroundMakerItem::OnEndDrag(const PointerEvent& event) {
  _moveEventDataToWorldInteractionManager = false;
  DragDropItemBase::OnEndDrag(event);
}

Routine BackgroundMakerItem::SyncPosition() {
  // A new item jumps under the finger.
  return _isFirstDrag ? Follow(Vec2(0)) : DragDropItemBase::SyncPosition();
}

void BackgroundMakerItem::MoveWithFinger(Vec2 target) {
  if (!IsMultiTouch()) PlaceAt(target);
}

void BackgroundMakerItem::PlaceAt(Vec2 position) {
  GetNode().SetPosition({position.x, Is(Ceiling) ? _ceilingYPosition : position.y});
}

void BackgroundMakerItem::OnBeginDragInternal() {
  OnItemDragAction(true);
  LeaveLargeItem();
  ResetAllItemsInSceneAndUpdateOwn();
  OnHelpersSetSortingLayerNameAction(ON_DRAG_SORTING_LAYER_NAME);
  // Comes after the selection: an item that was selected already is first deselected there, which
  // puts it back on its resting layer.
  _sortingGroup->SetSortingLayer(ON_DRAG_SORTING_LAYER_NAME);
}

void BackgroundMakerItem::OnEndDragInternal() {
  // Finishes the pulse and any waiting return to the room, so that neither can disturb the new
  // parent or the shrinking that follows.
  ComeToRest();
  // With several fingers down, an item over the bin is dropped, not thrown.
  _isInBin && !IsMultiTouch() ? ThrowInBin() : Drop();
}

void BackgroundMakerItem::Drop() {
  OnItemDragAction(false);
  OnHelpersSetSortingLayerNameAction(ON_REST_HELPERS_SORTING_LAYER_NAME);
  _sortingGroup->SetSortingLayer(_properties.SortingLayerName);
  NewLargeItemCheck(true);
  GeneralUtils::PlaySound("Item End Drag");
}

void BackgroundMakerItem::ThrowInBin() {
  // Set first, so that a press can no longer select the shrinking item and no small item can
  // settle on it.
  _isInteractable = false;
  OnDeselect();
  OnHelpersSetSortingLayerNameAction(ON_REST_HELPERS_SORTING_LAYER_NAME);
  // OnDeselect has just put back the resting layer, so the drag layer is set again for the fall.
  _sortingGroup->SetSortingLayer(ON_DRAG_SORTING_LAYER_NAME);
  Tween::ScaleTo(&GetNode(), Vec2(0),
                 {.time = THROW_TIME, .ease = Ease::InBack, .onComplete = {this, [this] { GetNode().Destroy(); }}});
  // Raised before the end of the drag, so that the bin knows to linger.
  OnItemThrowInBinAction();
  OnItemDragAction(false);
  GeneralUtils::PlaySound("Trash");

  BackgroundMakerItemsManager& manager = BackgroundMakerManager::Instance->ItemsManager();
  manager.RemoveItem(this);
  // These are children of the picture and shrink with it, but the manager must be told of each.
  for (BackgroundMakerItem* attached : AttachedItems()) {
    attached->_isInteractable = false;
    manager.RemoveItem(attached);
  }
}

void BackgroundMakerItem::OnContact(Collider2D& other, bool isTouching) {
  if (other.Tag() == "Bin") {
    _isInBin = isTouching;
  } else if (const Node* owner = other.GetNode().Parent(); owner && Is(Small)) {
    if (auto* item = owner->Get<BackgroundMakerItem>()) OnLargeItemContact(*item, isTouching);
  }
}

// Size and mirroring.

void BackgroundMakerItem::OnUpdate() {
  if (_isSelected) IsMultiTouch() ? Pinch() : EndPinch();
}

void BackgroundMakerItem::Pinch() {
  // Reports the start once, on the first frame of the gesture.
  if (!std::exchange(_isPinching, true)) TriggerOnScaleAction(true);
  const auto& touches = Input::Touches();
  const float magnitude =
      Distance(_camera->ScreenToWorld(touches[0].position), _camera->ScreenToWorld(touches[1].position));
  // Zero marks the first frame, which has nothing to compare with and so changes nothing. Fingers
  // that part from 2 to 2.6 units then add 0.2 to the wanted scale, before the limits and the
  // smoothing.
  const float step = _lastMagnitude == 0 ? 0 : (magnitude - _lastMagnitude) / PINCH_DISTANCE;
  // Kept up during the pulse too, or the spread made meanwhile would be added in one jump.
  _lastMagnitude = magnitude;
  // The pulse scales the root, through which a ceiling item's pivot is taken.
  if (_isPunchingScale) return;

  // The item's own size, whatever it sits on: its limits are in those terms.
  const float value = _pinchSmoother.Step(OwnScale(), ClampScale(OwnScale() + step));
  if (!Is(Ceiling)) return Picture().SetLocalScale(value);
  // Scaled about the top edge of the view, so that a ceiling item grows downwards and stays
  // attached.
  SetOwnScale(value, {Picture().Position().x, GeneralUtils::GetBounds(*_camera).max.y});
}

void BackgroundMakerItem::EndPinch() {
  _lastMagnitude = 0;
  if (std::exchange(_isPinching, false)) TriggerOnScaleAction(false);
}

float BackgroundMakerItem::ClampScale(float ownScale) const {
  return std::clamp(ownScale, _properties.BottomScaleLimit, _properties.TopScaleLimit);
}

void BackgroundMakerItem::SetOwnScale(float ownScale, Vec2 pivot) {
  GeneralUtils::ScaleFromPivot(Picture(), ownScale, pivot);
}

void BackgroundMakerItem::TriggerOnScaleAction(bool value) {
  // At the end of a gesture this centres the item through OnScale, before the helpers come back.
  OnScaleAction(value, *this);
  // The helpers may be hidden by now, or stand round another item.
  if (!_isSelected) return;
  OnHelpersSetActiveAction(!value);
  OnFauxHelpersSetActiveAction(value);
}

void BackgroundMakerItem::OnScale(bool value, BackgroundMakerItem& item) {
  // The event is shared by all items, so each must pick out its own.
  if (&item == this && !value) CenterItem();
}

void BackgroundMakerItem::CenterItem() {
  // The root takes the picture's place before the offset is cleared; the other way round, the
  // shift would be lost. Small items on the picture end up where they were.
  GetNode().SetPosition(Picture().Position());
  Picture().SetLocalPosition(Vec2(0));
  MeasureCeiling();
}

void BackgroundMakerItem::MeasureCeiling() {
  // With the top of the view at 5, half a height of 1 and a scale of 1.5, the centre hangs at 3.5.
  // It goes stale when the size changes, so CenterItem measures again.
  _ceilingYPosition =
      GeneralUtils::GetBounds(*_camera).max.y - _properties.SpriteHalfVector.y * Picture().LocalScale().y;
}

void BackgroundMakerItem::OnFlipButtonClick() {
  SetFlipped(!_spriteRenderer->IsFlippedX());
  for (const BackgroundMakerItem* attached : AttachedItems()) {
    // One that sat 0.4 to the right moves to 0.4 on the left. Its own picture is not mirrored.
    attached->GetNode().SetLocalPosition(attached->GetNode().LocalPosition() * Vec2(-1, 1));
  }
}

void BackgroundMakerItem::SetFlipped(bool isFlipped) {
  // The corners are negated, not set, so a repeat without this check would turn the outline away
  // from the picture.
  if (isFlipped == _spriteRenderer->IsFlippedX()) return;
  _spriteRenderer->SetFlippedX(isFlipped);
  std::vector<Path> paths = _collider->Paths();
  for (Path& path : paths) {
    for (Vec2& corner : path) corner.x = -corner.x;
  }
  _collider->SetPaths(std::move(paths));
}

}  // namespace BackgroundMaker
