/*
 * Fills a grid cell from an item model and sorts touches into taps, scrolling and taking out.
 * OnBeginDrag decides once for each drag: a leftward one claims the shared _takenOut and is
 * announced to the listeners, and the rest go to the scroll rect, as do the drag and end events
 * that follow. While a thumb is taken out, the others neither start such a drag nor answer taps.
 */
#include "BackgroundMaker/catalogue/BackgroundMakerThumb.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumbsManager.h"
#include "engine/animation/Tween.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerThumb::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("image", _image);
  fields("color", _color);
  fields("newBadge", _newBadge);
}

void BackgroundMakerThumb::Init(ScrollRect* scrollRect, WorldCore::ItemModelPtr itemModel, CategoryType categoryType,
                                float width) {
  _scrollRect = scrollRect;
  _itemModel = std::move(itemModel);
  _categoryType = categoryType;
  // The sprite's name is what marks the delete cell: any name containing "Delete" makes one.
  _isDeleteThumb = _itemModel->ItemSprite.Name().find("Delete") != std::string::npos;

  const bool isColor = categoryType == CategoryType::Paint && !_isDeleteThumb && _itemModel->IsSecondSprite;
  _color->SetEnabled(isColor);
  _color->SetSprite(isColor ? _itemModel->SecondSprite : nullptr);
  _color->SetColor(isColor ? _itemModel->Tint() : Color::CLEAR);

  const bool showsThumb = IsToolCategory(categoryType) && !_isDeleteThumb;
  _image->SetSprite(showsThumb ? _itemModel->ThumbSprite : _itemModel->ItemSprite.Load());
  const Vec2 native = _image->NativeSize();
  const float height = native.y / native.x * width;
  // At width 210, a 100 x 200 portrait would be 420 high and is held to its native 200; a 200 x
  // 100 landscape gets 105, with no cap.
  _image->GetNode().SetSize({width, native.x < native.y ? std::min(height, native.y) : height});
  SetNewBadge();
}

void BackgroundMakerThumb::SetNewBadge() {
  _newBadge->SetEnabled(_itemModel->IsNew && BackgroundMakerManager::Instance->ThumbsManager().IsNew(*_itemModel));
}

void BackgroundMakerThumb::SetParent(Node* column) {
  GetNode().SetParent(column);
  GetNode().SetAsLastSibling();
}

void BackgroundMakerThumb::Scale(bool value, float time, float delay) {
  if (std::exchange(_isScaled, value) == value) return;
  Tween::Stop(&GetNode());
  Tween::ScaleTo(&GetNode(), Vec2(value ? 1 : 0),
                 {.time = time, .delay = delay, .ease = value ? Ease::OutBack : Ease::InBack});
}

bool BackgroundMakerThumb::IsOnOffer() const {
  // The cells of the previous category can still be touched while they shrink.
  return !_takenOut && _categoryType == BackgroundMakerManager::Instance->GetCategoryType();
}

bool BackgroundMakerThumb::IsTakingOut(const PointerEvent& event) const {
  // A second finger on the same thumb fails this test and is passed to the scroll rect.
  return _takenOut == this && event.finger == _beginDragEvent.finger;
}

void BackgroundMakerThumb::OnBeginDrag(const PointerEvent& event) {
  _isDragged = true;
  const Vec2 way = event.position - event.pressPosition;
  // A move of (-10, 5) lies at 153 degrees and takes the model out; (-5, 10) lies at 117 and
  // scrolls. The absolute value treats up and down alike.
  const bool isLeftward = std::abs(Degrees(std::atan2(way.y, way.x))) >= TAKE_OUT_ANGLE;
  if (_isDeleteThumb || !isLeftward || !IsOnOffer()) return _scrollRect->OnBeginDrag(event);
  _takenOut = this;
  _beginDragEvent = event;
  OnThumbBeginDragAction(*this);
  GeneralUtils::PlaySound("Thumb Begin Drag");
}

void BackgroundMakerThumb::OnDrag(const PointerEvent& event) {
  if (!IsTakingOut(event)) return _scrollRect->OnDrag(event);
  _dragEvent = event;
  OnThumbDragAction(*this);
}

void BackgroundMakerThumb::OnEndDrag(const PointerEvent& event) {
  _isDragged = false;
  if (!IsTakingOut(event)) return _scrollRect->OnEndDrag(event);
  _takenOut = nullptr;
  _endDragEvent = event;
  OnThumbEndDragAction(*this);
}

void BackgroundMakerThumb::OnPointerClick(const PointerEvent&) {
  // Keeps a click that arrives before the drag has ended from counting as a tap.
  if (_isDragged || !IsOnOffer()) return;
  _isDeleteThumb ? OnDeleteAction() : OnThumbClickAction(*this);
}

}  // namespace BackgroundMaker
