/*
 * Starts the bar on the Paint category, prepares the tabs and blocks taps on them while some
 * category is new.
 */
#include "BackgroundMaker/catalogue/BackgroundMakerCategoriesManager.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerCategoriesManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("categories", _categories);
}

void BackgroundMakerCategoriesManager::Init() {
  _currentCategoryType = CategoryType::Paint;
  for (const auto& category : _categories) category->Init();
  CanPressCategories = !AreThereNewCategories();
  BackgroundMakerCategory::OnCategoryButtonClickAction.Subscribe(
      this, &BackgroundMakerCategoriesManager::OnCategoryButtonClick);
}

bool BackgroundMakerCategoriesManager::AreThereNewCategories() {
  // The cast relies on the category values running from 0 to LAST_CATEGORY without gaps.
  for (int number = 0; number <= static_cast<int>(LAST_CATEGORY); ++number) {
    if (CategoryTypeExtensionMethods::IsNew(static_cast<CategoryType>(number))) return true;
  }
  return false;
}

}  // namespace BackgroundMaker
