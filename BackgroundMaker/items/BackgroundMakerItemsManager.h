#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BackgroundMaker/items/BackgroundMakerItem.h"
#include "engine/scene/Template.h"

namespace BackgroundMaker {

class BackgroundMakerThumb;

/// Makes items out of catalogue cells, and saves and restores them. Its node is the parent of those that sit on
/// nothing.
class BackgroundMakerItemsManager final : public Engine::Component {
 public:
  /// Reads the saved room as the scene is made, and has the pictures of its items sent to the graphics driver and
  /// their outlines traced while the first frame restores them. The catalogue must be loaded.
  void ExpectSavedItems();
  /// Restores the saved room: what `ExpectSavedItems` read, or else what is stored now.
  void Init();

  /// In the order in which they were made or restored.
  const std::vector<Engine::Ref<BackgroundMakerItem>>& Items() const { return _items; }
  /// The highest (true) or lowest order among those of the items that are on the layer; 0 when none is.
  static int GetCurrentSortingOrderBySortingLayerName(bool value, const std::string& sortingLayerName,
                                                      const std::vector<BackgroundMakerItem*>& siblingItems);
  void RemoveItem(const BackgroundMakerItem* item);
  /// Re-parents an item to the place among its siblings that a restored room would give it. Equal sorting orders are
  /// drawn by that place.
  void MoveUnder(BackgroundMakerItem& item, Engine::Node* parent);

  void SaveItemsState();

 private:
  void LoadItemsState();
  void Restore(const ItemData& data, BackgroundMakerItem* largeItem);
  BackgroundMakerItem* FindLargeItem(int id) const;
  BackgroundMakerItem& CreateItem(WorldCore::ItemModelPtr itemModel, Engine::Node& parent);

  void OnThumbBeginDrag(BackgroundMakerThumb& thumb);
  void OnThumbDrag(BackgroundMakerThumb& thumb);
  void OnThumbEndDrag(BackgroundMakerThumb& thumb);
  void OnThumbClick(BackgroundMakerThumb& thumb);
  void OnResetScene();

  Engine::TemplatePtr _itemTemplate;
  /// The item that is being dragged out of the bar.
  Engine::Ref<BackgroundMakerItem> _currentItem;
  std::vector<Engine::Ref<BackgroundMakerItem>> _items;
  /// The saved room, from when the scene was made until it is restored.
  std::optional<ItemDataList> _saved;
};

}  // namespace BackgroundMaker
