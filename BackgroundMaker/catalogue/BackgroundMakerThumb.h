#pragma once

#include "BackgroundMaker/catalogue/CategoryType.h"
#include "BackgroundMaker/catalogue/ItemModel.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/ScrollRect.h"

namespace BackgroundMaker {

/// A cell of the catalogue grid. A drag to the left takes its model out into the room, and any other scrolls the grid.
/// It makes nothing itself: the listeners decide what a drag or a tap brings about.
class BackgroundMakerThumb final : public Engine::Component, public Engine::DragHandler, public Engine::ClickHandler {
 public:
  static inline Engine::Event<BackgroundMakerThumb&> OnThumbBeginDragAction, OnThumbDragAction, OnThumbEndDragAction,
      OnThumbClickAction;
  static inline Engine::Event<> OnDeleteAction;

  void Init(Engine::ScrollRect* scrollRect, WorldCore::ItemModelPtr itemModel, CategoryType categoryType, float width);
  void SetNewBadge();
  void SetParent(Engine::Node* column);
  void Scale(bool value, float time, float delay);

  const WorldCore::ItemModelPtr& GetItemModel() const { return _itemModel; }
  CategoryType GetCategoryType() const { return _categoryType; }
  /// It shows a colour chip.
  bool IsColor() const { return _color->IsEnabled(); }
  Engine::Color GetColor() const { return _color->GetColor(); }
  const Engine::PointerEvent& OnBeginDragEventData() const { return _beginDragEvent; }
  const Engine::PointerEvent& OnDragEventData() const { return _dragEvent; }
  const Engine::PointerEvent& OnEndDragEventData() const { return _endDragEvent; }

  void Describe(Engine::Fields& fields) override;

 private:
  /// Degrees from straight right, either way round, from which a drag takes the model out.
  static constexpr float TAKE_OUT_ANGLE = 130;

  void OnPotentialDrag(const Engine::PointerEvent& event) override { _scrollRect->OnPotentialDrag(event); }
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;
  void OnPointerClick(const Engine::PointerEvent& event) override;

  bool IsOnOffer() const;
  bool IsTakingOut(const Engine::PointerEvent& event) const;

  /// The listeners follow one drag at a time.
  static inline Engine::Ref<BackgroundMakerThumb> _takenOut;

  Engine::Ref<Engine::Image> _image, _color, _newBadge;
  Engine::Ref<Engine::ScrollRect> _scrollRect;
  WorldCore::ItemModelPtr _itemModel;
  CategoryType _categoryType = CategoryType::None;
  Engine::PointerEvent _beginDragEvent, _dragEvent, _endDragEvent;
  bool _isScaled = false;
  bool _isDeleteThumb = false;
  bool _isDragged = false;
};

}  // namespace BackgroundMaker
