#pragma once

#include <vector>

#include "BackgroundMaker/catalogue/BackgroundMakerCategory.h"

namespace BackgroundMaker {

/// Keeps the category that the bar shows.
class BackgroundMakerCategoriesManager final : public Engine::Component {
 public:
  /// False until the tab of a new category has been revealed.
  static inline bool CanPressCategories = false;

  void Init();
  CategoryType CurrentCategoryType() const { return _currentCategoryType; }

  void Describe(Engine::Fields& fields) override;

 private:
  static bool AreThereNewCategories();
  void OnCategoryButtonClick(CategoryType categoryType, bool) { _currentCategoryType = categoryType; }

  std::vector<Engine::Ref<BackgroundMakerCategory>> _categories;
  CategoryType _currentCategoryType = CategoryType::None;
};

}  // namespace BackgroundMaker
