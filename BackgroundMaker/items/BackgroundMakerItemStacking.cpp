/*
 * Keeps the drawing order among items with the same parent, and hangs small items under the
 * pictures of ordinary ones. Contacts gather the candidates, the start of a drag detaches the
 * item, and a drop attaches it to the frontmost candidate. Orders are compared among siblings, so
 * a change of parent comes before a new order is worked out.
 */
#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/items/BackgroundMakerItem.h"
#include "BackgroundMaker/items/BackgroundMakerItemsManager.h"
#include "BackgroundMaker/selection/BackgroundMakerItemsGUIManager.h"
#include "framework/utils/Children.h"

namespace BackgroundMaker {

using namespace Engine;

using enum WorldCore::SpecificBehaviourType;

// The drawing order.

std::vector<BackgroundMakerItem*> BackgroundMakerItem::Siblings() const {
  return OrvikCore::Utils::GetComponentsInImmediateChildren<BackgroundMakerItem>(GetNode().Parent());
}

std::vector<BackgroundMakerItem*> BackgroundMakerItem::AttachedItems() const {
  return OrvikCore::Utils::GetComponentsInImmediateChildren<BackgroundMakerItem>(&Picture());
}

int BackgroundMakerItem::SiblingOrder(bool isHighest) const {
  return BackgroundMakerItemsManager::GetCurrentSortingOrderBySortingLayerName(isHighest, _properties.SortingLayerName,
                                                                               Siblings());
}

void BackgroundMakerItem::SetSortingOrder(int order) {
  // SortingOrder() reads this copy, so both must be set together.
  _spriteRenderer->SetSortingOrder(order);
  _sortingGroup->SetSortingOrder(order);
}

void BackgroundMakerItem::UpdateOrderOnSelection() {
  BackgroundMakerItemsGUIManager& helpers = *BackgroundMakerItemsGUIManager::Instance;
  // A new item goes to the front when it is first selected; a later selection leaves the order
  // alone and only updates the button.
  if (std::exchange(_isFirstDrag, false)) {
    SetSortingOrder(SiblingOrder(true) + 1);
    helpers.SetUpSortingOrderButtonChildren(true);
  } else if (GetNode().Parent()->ChildCount() > 1) {
    helpers.SetUpSortingOrderButtonChildren(SortingOrder() == SiblingOrder(true));
  }
}

void BackgroundMakerItem::OnSortingOrderButtonClick() {
  SortingOrder() == SiblingOrder(true) ? SendBack() : BringToFront();
}

void BackgroundMakerItem::SendBack() {
  // Leaves a place free in front of the picture that they all sit on.
  if (_properties.LargeItem) {
    for (BackgroundMakerItem* sibling : Siblings()) sibling->SetSortingOrder(sibling->SortingOrder() + 1);
  }
  const auto attachedItems = AttachedItems();
  // Makes room for the attached items as well. With a lowest order of 3 and two attached, the item
  // gets 0 and they get 0 and 1, all below 3.
  int order = SiblingOrder(false) - 1 - static_cast<int>(attachedItems.size());
  SetSortingOrder(order);
  for (BackgroundMakerItem* attached : attachedItems) attached->SetSortingOrder(order++);
}

void BackgroundMakerItem::BringToFront() {
  SetSortingOrder(SiblingOrder(true) + 1);
  for (BackgroundMakerItem* attached : AttachedItems()) attached->SetSortingOrder(SortingOrder() + 1);
  if (!Is(Small)) return;
  // It now lies in front of the items that hid it, so the frontmost of those may carry it.
  NewLargeItemCheck(false);
  _backLargeItems.clear();
}

// Small items on large ones.

void BackgroundMakerItem::OnLargeItemContact(BackgroundMakerItem& other, bool isTouching) {
  if (!other.Is(None)) return;
  const auto add = [&other](Items& items) {
    // Contacts are reported again while they last, so an item already listed is not added twice.
    if (std::find(items.begin(), items.end(), &other) == items.end()) items.emplace_back(&other);
  };
  if (!isTouching) {
    std::erase(_frontLargeItems, &other);
    std::erase(_backLargeItems, &other);
  } else if (SortingOrder() >= other.SortingOrder()) {
    // Only the selected item gathers these, since it is the one that a drop will attach.
    if (_isSelected) add(_frontLargeItems);
  } else if (!_properties.LargeItem) {
    add(_backLargeItems);
  }
}

void BackgroundMakerItem::LeaveLargeItem() {
  _frontLargeItems.clear();
  if (!_properties.LargeItem) return;
  // Stays a candidate after the clearing above, so a short drag that never leaves it ends on it
  // again.
  _frontLargeItems.push_back(std::exchange(_properties.LargeItem, nullptr));
  _returnToRoom = StartRoutine(ReturnToOriginalParent());
}

Routine BackgroundMakerItem::ReturnToOriginalParent() {
  // The pulse works on the root's scale, which changes with its parent.
  co_await Until([this] { return !_isPunchingScale; });
  MoveBackIntoRoom();
}

void BackgroundMakerItem::MoveBackIntoRoom() {
  BackgroundMakerManager::Instance->ItemsManager().MoveUnder(*this, _parent);
  // A picture of 0.5 under a root of 1.2 becomes 0.6 under a root of 1, so the size on screen
  // holds.
  Picture().SetLocalScale(Picture().LocalScale() * GetNode().LocalScale().x);
  GetNode().SetLocalScale(1);
  // Not a real gesture: it has the item centred and, if selected, its helpers shown again.
  TriggerOnScaleAction(false);
}

void BackgroundMakerItem::NewLargeItemCheck(bool isFront) {
  Items& candidates = isFront ? _frontLargeItems : _backLargeItems;
  // Drops items that are gone or being thrown away, before their orders are read below.
  std::erase_if(candidates, [](const auto& item) { return !item || !item->IsInteractable(); });
  const auto frontMost =
      std::ranges::max_element(candidates, {}, [](const auto& item) { return item->SortingOrder(); });
  BackgroundMakerItem* chosen = frontMost == candidates.end() ? nullptr : frontMost->Get();

  // A drop on the bare room is remembered as null, so coming back later counts as new. On the same
  // item, the old order is kept.
  const bool isBackOnSameItem = isFront && std::exchange(_previousLargeItem, chosen) == chosen;
  if (!chosen) return;
  // A return still waiting would later pull the item off its new place, and a pulse on either item
  // would distort the scale taken over in the move.
  ComeToRest();
  chosen->ComeToRest();
  _properties.LargeItem = chosen;
  BackgroundMakerManager::Instance->ItemsManager().MoveUnder(*this, &chosen->Picture());
  if (!isBackOnSameItem) SetSortingOrder(SiblingOrder(true) + 1);
}

}  // namespace BackgroundMaker
