/*
 * Places the handles and buttons round the selected item and keeps them there while it moves or is
 * resized. Selection, scaling and a changed picture transform all lead to RepositionAllHelpers,
 * which sets the real helpers, their faux twins and the probe under the item. Contacts of that
 * probe decide whether the buttons sit below or above, and AnimateButtonsUpDown slides the real
 * ones across. Init has to run before an item is selected, since it measures the buttons and
 * subscribes to the item events.
 */
#include "BackgroundMaker/selection/BackgroundMakerItemsGUIManager.h"

#include "engine/animation/Tween.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerItemsGUIManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("topHandle", _topHandle);
  fields("bottomHandle", _bottomHandle);
  fields("sortingOrderButton", _sortingOrderButton);
  fields("flipButton", _flipButton);
  fields("fauxTopHandle", _fauxTopHandle);
  fields("fauxBottomHandle", _fauxBottomHandle);
  fields("fauxSortingOrderButton", _fauxSortingOrderButton);
  fields("fauxFlipButton", _fauxFlipButton);
  fields("bottomCollider", _bottomCollider);
}

void BackgroundMakerItemsGUIManager::Init() {
  using Self = BackgroundMakerItemsGUIManager;
  Instance = this;
  _helpers = {_topHandle, _bottomHandle, _sortingOrderButton, _flipButton};
  for (const auto& helper : _helpers) helper->Init();
  _fauxHelpers = {_fauxTopHandle, _fauxBottomHandle, _fauxSortingOrderButton, _fauxFlipButton};
  const Vec2 buttonSize = _fauxSortingOrderButton->LocalBounds().Size();
  _generalButtonHeight = buttonSize.y;
  _generalButtonHalfWidth = buttonSize.x / 2;
  OnHelpersSetActive(false);
  OnFauxHelpersSetActive(false);

  BackgroundMakerItem::OnItemSetSelectedAction.Subscribe(this, &Self::OnItemSetSelected);
  BackgroundMakerItem::OnHelpersSetActiveAction.Subscribe(this, &Self::OnHelpersSetActive);
  BackgroundMakerItem::OnHelpersSetSortingLayerNameAction.Subscribe(this, &Self::OnHelpersSetSortingLayerName);
  BackgroundMakerItem::OnFauxHelpersSetActiveAction.Subscribe(this, &Self::OnFauxHelpersSetActive);
  BackgroundMakerItem::OnScaleAction.Subscribe(this, &Self::OnScale);
}

BackgroundMakerItem* BackgroundMakerItemsGUIManager::SelectedItem() const {
  // The item may have been deselected since; callers that care ask IsSelected as well.
  return _selectedItem && _selectedItem->IsInteractable() ? _selectedItem.Get() : nullptr;
}

void BackgroundMakerItemsGUIManager::OnFlipButtonClick() {
  if (auto* item = SelectedItem()) item->OnFlipButtonClick();
}

void BackgroundMakerItemsGUIManager::OnSortingOrderButtonClick() {
  if (auto* item = SelectedItem()) item->OnSortingOrderButtonClick();
}

void BackgroundMakerItemsGUIManager::OnHelpersSetActive(bool value) {
  for (const auto& helper : _helpers) helper->SetActive(value);
}

void BackgroundMakerItemsGUIManager::OnHelpersSetSortingLayerName(const std::string& sortingLayerName) {
  for (const auto& helper : _helpers) helper->SetSortingLayerName(sortingLayerName);
}

void BackgroundMakerItemsGUIManager::OnFauxHelpersSetActive(bool value) {
  for (const Faux& faux : _fauxHelpers) faux->GetNode().SetActive(value);
}

void BackgroundMakerItemsGUIManager::OnItemSetSelected(bool value, BackgroundMakerItem& item) {
  // Deselecting ends a resize but keeps the item, so SelectedItem still returns it while it is
  // interactable.
  if (!value) {
    _topHandle->EndScaling();
    _bottomHandle->EndScaling();
    return;
  }
  _selectedItem = &item;
  _spriteHalfVector = item.Properties().SpriteHalfVector;

  // The top corner of a ceiling item is at the edge of the view.
  const bool isCeiling = item.Is(WorldCore::SpecificBehaviourType::Ceiling);
  _fauxTopHandle->SetEnabled(!isCeiling);
  // The override has to be lifted for SetActive to work. Set again for a ceiling item, it keeps
  // the top handle hidden when OnHelpersSetActive later shows all helpers.
  _topHandle->SetOverrideSetActive(false);
  _topHandle->SetActive(!isCeiling);
  _topHandle->SetOverrideSetActive(isCeiling);

  _bottomCollider->SetSize({2 * _spriteHalfVector.x, 1});
  RepositionAllHelpers();
}

void BackgroundMakerItemsGUIManager::OnScale(bool value, BackgroundMakerItem&) {
  // Runs before the flag is set, so the probe is placed once more and then stands still during the
  // resize.
  if (value) RepositionAllHelpers();
  _isScaling = value;
  // The probe has stood still meanwhile.
  if (!value) RepositionAllHelpers();
}

void BackgroundMakerItemsGUIManager::OnLateUpdate() {
  const BackgroundMakerItem* item = SelectedItem();
  // Comparing the whole transform catches a change of scale as well as a move.
  if (item && item->IsSelected() && item->Picture().WorldTransform() != _placedFor) RepositionAllHelpers();
}

float BackgroundMakerItemsGUIManager::ButtonsHeight(const BackgroundMakerItem& item, bool isDown) const {
  // With a half height of 2, scale 1.5, padding 0.5 and buttons 1 high, the clearance is 3.5: the
  // top edge lies at -3.5 below the item or at 4.5 above it.
  const float clearance = _spriteHalfVector.y * item.Scale() + item.Properties().ButtonsPadding;
  return isDown ? -clearance : clearance + _generalButtonHeight;
}

void BackgroundMakerItemsGUIManager::PlaceButtons(Node& sortingOrderButton, Node& flipButton, Vec2 between) const {
  // Half a width to either side makes the two buttons meet at the given point.
  sortingOrderButton.SetPosition(between + Vec2(_generalButtonHalfWidth, 0));
  flipButton.SetPosition(between - Vec2(_generalButtonHalfWidth, 0));
}

void BackgroundMakerItemsGUIManager::RepositionAllHelpers() {
  const BackgroundMakerItem* item = SelectedItem();
  if (!item) return;
  _placedFor = item->Picture().WorldTransform();
  const Vec2 centre = _placedFor.origin;

  const Vec2 toHandle = _spriteHalfVector * item->Scale() + item->Properties().HandlesPadding;
  for (Node* top : {&_fauxTopHandle->GetNode(), &_topHandle->GetNode()}) top->SetPosition(centre + toHandle);
  for (Node* bottom : {&_fauxBottomHandle->GetNode(), &_bottomHandle->GetNode()})
    bottom->SetPosition(centre - toHandle);

  const Vec2 buttons = centre + Vec2(0, ButtonsHeight(*item, _isButtonsDown));
  PlaceButtons(_fauxSortingOrderButton->GetNode(), _fauxFlipButton->GetNode(), buttons);
  // During a slide the tween owns the real buttons; the faux ones go straight to their final
  // place.
  if (!_isAnimatingButtons) PlaceButtons(_sortingOrderButton->GetNode(), _flipButton->GetNode(), buttons);
  // The probe tests the lower place even while the buttons are above. If it went up with them, it
  // would leave the strip and send them down again.
  if (!_isScaling)
    _bottomCollider->GetNode().SetPosition(centre + Vec2(0, ButtonsHeight(*item, true) - _generalButtonHeight / 2));
}

void BackgroundMakerItemsGUIManager::OnProbeContact(const Collider2D& other, bool isTouching) {
  if (other.Tag() != "BottomCollider") return;
  // Set even when no item is selected, so the next placement uses the right side.
  _isButtonsDown = !isTouching;
  AnimateButtonsUpDown(isTouching);
}

void BackgroundMakerItemsGUIManager::AnimateButtonsUpDown(bool value) {
  const BackgroundMakerItem* item = SelectedItem();
  if (!item) return;
  // Heights are relative to the item's centre, which is read afresh at each step, so the buttons
  // follow an item that moves during the slide.
  const auto moveButtons = [this](float height) {
    if (const BackgroundMakerItem* live = SelectedItem()) {
      PlaceButtons(_sortingOrderButton->GetNode(), _flipButton->GetNode(),
                   live->Picture().Position() + Vec2(0, height));
    }
  };
  const auto arrive = [this] {
    // Has to come first, or RepositionAllHelpers would skip the real buttons.
    _isAnimatingButtons = false;
    // Another item may have been selected on the way.
    RepositionAllHelpers();
  };
  _isAnimatingButtons = true;
  Tween::Stop(&GetNode());
  // Starts from the present height, so a slide that is reversed halfway turns round without a
  // jump.
  Tween::ValueTo(&GetNode(), _sortingOrderButton->GetNode().Position().y - item->Picture().Position().y,
                 ButtonsHeight(*item, !value), {this, moveButtons},
                 {.speed = BUTTONS_SPEED, .ease = Ease::Linear, .onComplete = {this, arrive}});
}

}  // namespace BackgroundMaker
