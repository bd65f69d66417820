/*
 * Turns catalogue thumbs into items in the room, and writes the room to storage and restores it. A
 * click or drag on a thumb that is not a tool makes an item from a shared template, and later drag
 * events are passed on to that item until the drag ends. The list of items stays in the order of
 * creation, and sibling places and saved records follow it. `Init` restores the room last, after
 * the subscriptions; if `ExpectSavedItems` ran before it, the list parsed there is used up instead
 * of being parsed again.
 */
#include "BackgroundMaker/items/BackgroundMakerItemsManager.h"

#include <set>

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumbsManager.h"
#include "BackgroundMaker/overlays/BackgroundMakerResetPopupManager.h"
#include "engine/physics/SpriteTracing.h"
#include "engine/render/PagesAhead.h"
#include "engine/storage/Settings.h"

namespace BackgroundMaker {

using namespace Engine;

using BackgroundMakerConstants::ITEMS_DATA_KEY;
using BackgroundMakerConstants::NO_ID;

void BackgroundMakerItemsManager::Init() {
  _itemTemplate = GeneralUtils::LoadFromResources<Template>("BackgroundMaker/Prefabs/Item");
  BackgroundMakerThumb::OnThumbBeginDragAction.Subscribe(this, &BackgroundMakerItemsManager::OnThumbBeginDrag);
  BackgroundMakerThumb::OnThumbDragAction.Subscribe(this, &BackgroundMakerItemsManager::OnThumbDrag);
  BackgroundMakerThumb::OnThumbEndDragAction.Subscribe(this, &BackgroundMakerItemsManager::OnThumbEndDrag);
  BackgroundMakerThumb::OnThumbClickAction.Subscribe(this, &BackgroundMakerItemsManager::OnThumbClick);
  BackgroundMakerResetPopupManager::OnResetSceneAction.Subscribe(this, &BackgroundMakerItemsManager::OnResetScene);
  LoadItemsState();
}

int BackgroundMakerItemsManager::GetCurrentSortingOrderBySortingLayerName(
    bool value, const std::string& sortingLayerName, const std::vector<BackgroundMakerItem*>& siblingItems) {
  std::vector<int> orders;
  for (const BackgroundMakerItem* item : siblingItems) {
    if (item->Properties().SortingLayerName == sortingLayerName) orders.push_back(item->SortingOrder());
  }
  if (orders.empty()) return 0;
  return value ? std::ranges::max(orders) : std::ranges::min(orders);
}

BackgroundMakerItem& BackgroundMakerItemsManager::CreateItem(WorldCore::ItemModelPtr itemModel, Node& parent) {
  auto* item = _itemTemplate->Instantiate<BackgroundMakerItem>(&parent);
  item->Init(std::move(itemModel));
  _items.emplace_back(item);
  return *item;
}

void BackgroundMakerItemsManager::RemoveItem(const BackgroundMakerItem* item) {
  // Only drops the entry from the list; the node is not destroyed here.
  std::erase_if(_items, [item](const auto& listed) { return listed.Get() == item; });
}

void BackgroundMakerItemsManager::MoveUnder(BackgroundMakerItem& item, Node* parent) {
  const auto isSibling = [parent](const auto& other) { return other->GetNode().Parent() == parent; };
  item.GetNode().SetParent(parent);
  // The index is the number of listed items before this one that have the same parent. With A, B
  // and C in the list and A and C under the parent, C gets index 1. The parent has to be set
  // first, since the index counts among the new siblings.
  item.GetNode().SetSiblingIndex(
      static_cast<int>(std::count_if(_items.begin(), std::find(_items.begin(), _items.end(), &item), isSibling)));
}

void BackgroundMakerItemsManager::OnThumbClick(BackgroundMakerThumb& thumb) {
  if (!IsToolCategory(thumb.GetCategoryType())) CreateItem(thumb.GetItemModel(), GetNode()).OnInitByClick();
}

void BackgroundMakerItemsManager::OnThumbBeginDrag(BackgroundMakerThumb& thumb) {
  // With a second finger down the item would not follow.
  if (IsToolCategory(thumb.GetCategoryType()) || GeneralUtils::IsMultiTouch()) return;
  // Stays set until the drag ends. When the drag was turned down above, it stays null and the
  // later drag events do nothing.
  _currentItem = &CreateItem(thumb.GetItemModel(), GetNode());
  _currentItem->OnBeginDrag(thumb.OnBeginDragEventData());
}

void BackgroundMakerItemsManager::OnThumbDrag(BackgroundMakerThumb& thumb) {
  if (_currentItem) _currentItem->OnDrag(thumb.OnDragEventData());
}

void BackgroundMakerItemsManager::OnThumbEndDrag(BackgroundMakerThumb& thumb) {
  // Cleared before the item handles the end, so whatever that sets off finds no drag in progress.
  if (const auto item = std::exchange(_currentItem, nullptr)) item->OnEndDrag(thumb.OnEndDragEventData());
}

void BackgroundMakerItemsManager::OnResetScene() {
  // The loop runs over the old list while the member is already empty, so removing an item during
  // destruction cannot disturb the iteration.
  for (const auto& item : std::exchange(_items, {})) item->GetNode().Destroy();
}

// The saved room.

void BackgroundMakerItemsManager::SaveItemsState() {
  // All of them first: a pulsing item displaces those that sit on it.
  for (const auto& item : _items) item->ComeToRest();
  ItemDataList list;
  for (const auto& item : _items) list.ItemDatas.push_back(item->ToItemData());
  Settings::SetString(ITEMS_DATA_KEY, ToJson(list));
}

void BackgroundMakerItemsManager::ExpectSavedItems() {
  _saved = ItemDataList::Parse(Settings::GetString(ITEMS_DATA_KEY));
  std::set<std::string> paths;
  std::vector<SpritePtr> sprites;
  for (const ItemData& data : _saved->ItemDatas) {
    const auto itemModel = BackgroundMakerManager::Instance->ThumbsManager().GetItemModel(data);
    // The set lets each picture through once: three items with one picture cost one load and one
    // trace. The null test must stay first, as the path is read through the model. Unusable
    // records are passed over silently because `Restore` logs them.
    if (!itemModel || IsToolCategory(data.CategoryType) || !paths.insert(itemModel->ItemSprite.path).second) continue;
    if (const SpritePtr sprite = itemModel->ItemSprite.Load()) {
      PagesAhead::Expect(sprite->texture);
      sprites.push_back(sprite);
    }
  }
  // Each item's collider follows the outline of its picture.
  TraceAhead(sprites);
}

void BackgroundMakerItemsManager::LoadItemsState() {
  const ItemDataList list =
      _saved ? *std::exchange(_saved, std::nullopt) : ItemDataList::Parse(Settings::GetString(ITEMS_DATA_KEY));
  // First the items that stand in the room, so that those in the second pass can find what they
  // sit on, whatever the order of the records.
  for (const ItemData& data : list.ItemDatas) {
    if (data.LargeItemID == NO_ID) Restore(data, nullptr);
  }
  for (const ItemData& data : list.ItemDatas) {
    if (data.LargeItemID == NO_ID) continue;
    // Null when the large item was not restored; the item is then kept and stands in the room.
    BackgroundMakerItem* largeItem = FindLargeItem(data.LargeItemID);
    if (!largeItem)
      Log::Error("Saved item {} sat on item {}, which is gone, so it stands in the room", data.ID, data.LargeItemID);
    Restore(data, largeItem);
  }
}

void BackgroundMakerItemsManager::Restore(const ItemData& data, BackgroundMakerItem* largeItem) {
  auto itemModel = BackgroundMakerManager::Instance->ThumbsManager().GetItemModel(data);
  if (!itemModel || IsToolCategory(data.CategoryType)) {
    return Log::Error("Saved item {} is left out: {} has no item {}", data.ID, EnumName(data.CategoryType),
                      data.ItemModelID);
  }
  // An item on a large one becomes a child of that item's picture, to which its stored scale is
  // relative.
  CreateItem(std::move(itemModel), largeItem ? largeItem->Picture() : GetNode()).OnInitByLoad(data, largeItem);
}

BackgroundMakerItem* BackgroundMakerItemsManager::FindLargeItem(int id) const {
  const auto found = std::ranges::find_if(
      _items, [id](const auto& item) { return item->Properties().ID == id && !item->Properties().LargeItem; });
  return found == _items.end() ? nullptr : found->Get();
}

}  // namespace BackgroundMaker
