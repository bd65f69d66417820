#pragma once

#include <map>
#include <optional>
#include <vector>

#include "BackgroundMaker/catalogue/BackgroundMakerThumb.h"
#include "BackgroundMaker/catalogue/DisplayNewBadgeData.h"
#include "BackgroundMaker/items/ItemData.h"
#include "engine/assets/DataRecord.h"
#include "engine/scene/Template.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace BackgroundMaker {

using ReorderableItemsListDictionary = std::map<CategoryType, Engine::DataRecord<WorldCore::ItemModelsList>>;

/// Owns the catalogue, and shows the current category as a grid of pooled cells in the bar.
class BackgroundMakerThumbsManager final : public Engine::Component {
 public:
  /// Reads the catalogue. It needs only this component's fields, so the scene can look things up in it while it is
  /// being made.
  void LoadItemModelsByCategoryType();
  void Init();

  /// `None`, with an error line, for a model that is not in the catalogue.
  CategoryType GetCategoryType(const WorldCore::ItemModel& itemModel) const;
  /// None when the category has no such model.
  WorldCore::ItemModelPtr GetItemModel(CategoryType categoryType, int id) const;
  WorldCore::ItemModelPtr GetItemModel(const ItemData& itemData) const;
  const std::vector<WorldCore::ItemModelPtr>& ModelsOf(CategoryType categoryType) const;
  /// The model's category may show its badges.
  bool IsNew(const WorldCore::ItemModel& itemModel) const;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnCategoryButtonClick(CategoryType categoryType, bool isBarOpened);
  void OnBarSetActive(bool value);

  static int GetNumberOfColumns(CategoryType categoryType);
  float GetThumbWidth(CategoryType categoryType) const;
  void LayOut();
  void ArrangeColumns(CategoryType categoryType);
  void FillCells(CategoryType categoryType);
  /// Gives the seconds until the last cell has finished.
  float ScaleThumbs(bool value, bool isImmediate, bool isBarOpened);

  Engine::Ref<Engine::ScrollRect> _scrollRect;
  Engine::Ref<Engine::HorizontalLayoutGroup> _columnRow;
  std::vector<Engine::Ref<Engine::VerticalLayoutGroup>> _columns;
  ReorderableItemsListDictionary _itemModelsListByCategoryType;
  std::map<CategoryType, std::vector<WorldCore::ItemModelPtr>> _itemModelsByCategoryType;
  /// Held so that a tab opens without a pause. The large looks of walls and floors are loaded only when they are tried.
  std::vector<Engine::SpritePtr> _itemSprites;
  /// In reading order; those that the category does not need are inactive.
  std::vector<Engine::Ref<BackgroundMakerThumb>> _thumbs;
  Engine::TemplatePtr _thumbTemplate;
  Engine::RoutineHandle _layOut;
  int _currentNumberOfColumns = 1;
  CategoryType _lastCategoryType = CategoryType::None;
  /// 1 is the top.
  float _scrollPosition = 1;
  /// None until it has been read.
  std::optional<DisplayNewBadgeData> _displayNewBadgeData;
};

}  // namespace BackgroundMaker
