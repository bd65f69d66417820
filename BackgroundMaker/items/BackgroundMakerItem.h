#pragma once

#include <string>
#include <vector>

#include "BackgroundMaker/DragDropItemBase.h"
#include "BackgroundMaker/items/ItemData.h"
#include "BackgroundMaker/items/ItemProperties.h"
#include "BackgroundMaker/items/ScaleSmoother.h"
#include "engine/physics/Colliders.h"

namespace BackgroundMaker {

/// A sticker in the room, to be selected, dragged, pinched, mirrored, layered and binned.
///
/// Its root has the position and the sorting group; its one child has the picture, the size and the outline. A small
/// item that sits on it is a child of that picture; BackgroundMakerItemStacking.cpp holds that and the drawing order.
class BackgroundMakerItem final : public DragDropItemBase, public Engine::PressHandler {
 public:
  /// An item is about to be selected.
  static inline Engine::Event<> OnResetStateAction;
  /// A scale gesture starts or ends.
  static inline Engine::Event<bool, BackgroundMakerItem&> OnScaleAction;
  static inline Engine::Event<bool> OnItemDragAction;
  static inline Engine::Event<> OnItemThrowInBinAction;
  static inline Engine::Event<bool, BackgroundMakerItem&> OnItemSetSelectedAction;
  static inline Engine::Event<bool> OnHelpersSetActiveAction;
  static inline Engine::Event<const std::string&> OnHelpersSetSortingLayerNameAction;
  static inline Engine::Event<bool> OnFauxHelpersSetActiveAction;

  void Init(WorldCore::ItemModelPtr itemModel);
  /// Appears in the middle of the view.
  void OnInitByClick();
  /// Becomes what was saved. It is already under the picture of `largeItem`, if there is one.
  void OnInitByLoad(const ItemData& data, BackgroundMakerItem* largeItem);
  ItemData ToItemData() const;

  const ItemProperties& Properties() const { return _properties; }
  Engine::Node& Picture() const { return _spriteRenderer->GetNode(); }
  int SortingOrder() const { return _spriteRenderer->SortingOrder(); }
  bool IsSelected() const { return _isSelected; }
  bool Is(WorldCore::SpecificBehaviourType type) const { return _specificBehaviourType == type; }

  /// The picture's scale as it is seen, whatever the item sits on.
  float Scale() const { return Picture().WorldScale().x; }
  /// The picture's own scale, which its limits bound, and which a pinch and the handles change. On screen it is
  /// multiplied by the scale of the root and of what the item sits on.
  float OwnScale() const { return Picture().LocalScale().x; }
  float CarriedScale() const { return GetNode().WorldScale().x; }
  float ClampScale(float ownScale) const;
  /// Resizes the picture to an own scale about a world point.
  void SetOwnScale(float ownScale, Engine::Vec2 pivot);
  void TriggerOnScaleAction(bool value);
  /// Ends the pick-up pulse, and the return to the room that may be waiting for it.
  void ComeToRest();

  void OnFlipButtonClick();
  void OnSortingOrderButtonClick();

  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;
  void OnTriggerBegin(Engine::Collider2D& other) override { OnContact(other, true); }
  void OnTriggerStay(Engine::Collider2D& other) override { OnContact(other, true); }
  void OnTriggerEnd(Engine::Collider2D& other) override { OnContact(other, false); }
  void Describe(Engine::Fields& fields) override;

 private:
  using Items = std::vector<Engine::Ref<BackgroundMakerItem>>;

  static constexpr const char* ON_DRAG_SORTING_LAYER_NAME = "AboveUI";
  static constexpr const char* ON_REST_HELPERS_SORTING_LAYER_NAME = "AboveItems";

  void SetCamera() override;
  Engine::Routine SyncPosition() override;
  void MoveWithFinger(Engine::Vec2 target) override;
  void OnBeginDragInternal() override;
  void OnEndDragInternal() override;
  void OnPointerClickInternal() override;
  void OnUpdate() override;

  void ResetAllItemsInSceneAndUpdateOwn();
  void OnDeselect();
  void OnHold();
  void AnimatePunchScale();
  void EndPunchScale();
  void Drop();
  void ThrowInBin();
  void OnContact(Engine::Collider2D& other, bool isTouching);

  void Pinch();
  void EndPinch();
  void OnScale(bool value, BackgroundMakerItem& item);
  void CenterItem();
  void MeasureCeiling();
  /// A ceiling item keeps its height.
  void PlaceAt(Engine::Vec2 position);
  void SetFlipped(bool isFlipped);

  // Stacking.
  std::vector<BackgroundMakerItem*> Siblings() const;
  std::vector<BackgroundMakerItem*> AttachedItems() const;
  int SiblingOrder(bool isHighest) const;
  void SetSortingOrder(int order);
  void UpdateOrderOnSelection();
  void SendBack();
  void BringToFront();
  void OnLargeItemContact(BackgroundMakerItem& other, bool isTouching);
  void LeaveLargeItem();
  Engine::Routine ReturnToOriginalParent();
  void MoveBackIntoRoom();
  void NewLargeItemCheck(bool isFront);

  Engine::Ref<Engine::SortingGroup> _sortingGroup;
  Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
  ItemProperties _properties;
  Engine::Ref<Engine::PolygonCollider2D> _collider;
  WorldCore::SpecificBehaviourType _specificBehaviourType = WorldCore::SpecificBehaviourType::None;
  float _initialScale = 1;
  float _ceilingYPosition = 0;

  bool _isSelected = false;
  bool _isInBin = false;
  bool _isFirstDrag = true;
  double _timeOnPointerDown = 0;
  Engine::RoutineHandle _hold;
  /// The drag is a swipe that pans the room.
  bool _moveEventDataToWorldInteractionManager = false;

  bool _isPunchingScale = false;
  Engine::Vec2 _scaleBeforePunch{1};
  bool _isPinching = false;
  float _lastMagnitude = 0;
  ScaleSmoother _pinchSmoother;

  Engine::Ref<Engine::Node> _parent;
  Engine::RoutineHandle _returnToRoom;
  Engine::Ref<BackgroundMakerItem> _previousLargeItem;
  /// The ordinary items that a small one overlaps: those that it is drawn in front of, and those that it lies behind.
  Items _frontLargeItems, _backLargeItems;
};

}  // namespace BackgroundMaker
