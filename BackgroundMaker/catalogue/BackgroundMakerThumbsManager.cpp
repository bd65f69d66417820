/*
 * Builds the catalogue from the lists in its fields and shows one category of it in a grid of
 * reused cells. A category announcement shrinks the cells in view, and a timer then runs LayOut,
 * which arranges the columns, fills the cells, restores the scroll position and grows them. When
 * the bar closes, the pending layout is dropped and the scroll position is kept for a return to
 * the same category. Init has to run before the first announcement or badge query, because both
 * need _displayNewBadgeData loaded.
 */
#include "BackgroundMaker/catalogue/BackgroundMakerThumbsManager.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/catalogue/BackgroundMakerBar.h"
#include "BackgroundMaker/catalogue/BackgroundMakerCategory.h"
#include "framework/utils/Screen.h"
#include "framework/utils/Timers.h"

namespace BackgroundMaker {

using namespace Engine;

namespace {

constexpr float SCALE_TIME = 0.25f, IMMEDIATE_SCALE_TIME = 0.2f;
constexpr float SCALE_IN_STEP = 0.025f, SCALE_OUT_STEP = 0.02f;

struct Spacing {
  float betweenCells, betweenColumns, top;
};

Spacing SpacingOf(CategoryType categoryType) {
  if (categoryType == CategoryType::Floor) return {5, 0, 16};
  if (categoryType == CategoryType::Paint) return {5, 5, 16};
  return {50, 30, 50};
}

// A cell that is still shrinking counts as seen until its scale reaches zero.
bool IsSeen(const BackgroundMakerThumb* thumb) { return thumb->GetNode().LocalScale() != Vec2(0); }

}  // namespace

void BackgroundMakerThumbsManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("scrollRect", _scrollRect);
  fields("columnRow", _columnRow);
  fields("columns", _columns);
  fields("itemModelsListByCategoryType", _itemModelsListByCategoryType);
}

void BackgroundMakerThumbsManager::OnCreate() {
  BackgroundMakerCategory::OnCategoryButtonClickAction.Subscribe(this,
                                                                 &BackgroundMakerThumbsManager::OnCategoryButtonClick);
  BackgroundMakerBar::OnBarSetActiveAction.Subscribe(this, &BackgroundMakerThumbsManager::OnBarSetActive);
}

void BackgroundMakerThumbsManager::OnDestroy() {
  if (_displayNewBadgeData) _displayNewBadgeData->Save();
}

void BackgroundMakerThumbsManager::Init() {
  _thumbTemplate = GeneralUtils::LoadFromResources<Template>("BackgroundMaker/Prefabs/Thumb");
  _displayNewBadgeData = DisplayNewBadgeData::Load();
}

// The catalogue.

void BackgroundMakerThumbsManager::LoadItemModelsByCategoryType() {
  for (const auto& [categoryType, list] : _itemModelsListByCategoryType) {
    if (!list) continue;
    for (const WorldCore::ItemModel& model : list->ItemModels) {
      // Each model is copied once into a shared object, which the lookups and thumbs then hand
      // around.
      _itemModelsByCategoryType[categoryType].push_back(std::make_shared<WorldCore::ItemModel>(model));
      if (!IsToolCategory(categoryType)) _itemSprites.push_back(model.ItemSprite.Load());
    }
  }
}

const std::vector<WorldCore::ItemModelPtr>& BackgroundMakerThumbsManager::ModelsOf(CategoryType categoryType) const {
  // Static, so that the reference returned for a category without models stays valid.
  static const std::vector<WorldCore::ItemModelPtr> NO_MODELS;
  const auto found = _itemModelsByCategoryType.find(categoryType);
  return found == _itemModelsByCategoryType.end() ? NO_MODELS : found->second;
}

WorldCore::ItemModelPtr BackgroundMakerThumbsManager::GetItemModel(CategoryType categoryType, int id) const {
  const auto& models = ModelsOf(categoryType);
  const auto found = std::ranges::find(models, id, &WorldCore::ItemModel::ID);
  return found == models.end() ? nullptr : *found;
}

WorldCore::ItemModelPtr BackgroundMakerThumbsManager::GetItemModel(const ItemData& itemData) const {
  return GetItemModel(itemData.CategoryType, itemData.ItemModelID);
}

CategoryType BackgroundMakerThumbsManager::GetCategoryType(const WorldCore::ItemModel& itemModel) const {
  for (const auto& [categoryType, models] : _itemModelsByCategoryType) {
    // Searches by ID alone: if two categories held the same ID, the one that comes first in the
    // map would be given.
    if (GetItemModel(categoryType, itemModel.ID)) return categoryType;
  }
  Log::Error("No category type was found for item ID: {}", itemModel.ID);
  return CategoryType::None;
}

bool BackgroundMakerThumbsManager::IsNew(const WorldCore::ItemModel& itemModel) const {
  return _displayNewBadgeData.value().AllowsBadges(GetCategoryType(itemModel));
}

// The grid.

int BackgroundMakerThumbsManager::GetNumberOfColumns(CategoryType categoryType) {
  if (IsToolCategory(categoryType)) return 3;
  return categoryType > CategoryType::None && categoryType <= LAST_CATEGORY ? 2 : 1;
}

float BackgroundMakerThumbsManager::GetThumbWidth(CategoryType categoryType) const {
  const bool isWide = OrvikCore::Utils::IsWideScreen();
  if (IsToolCategory(categoryType)) return isWide ? 155 : 98;
  // For the other categories the width follows the column count, so OnCategoryButtonClick sets
  // that count before LayOut asks.
  switch (_currentNumberOfColumns) {
    case 1: return isWide ? 450 : 280;
    case 2: return isWide ? 210 : 125;
    case 3: return isWide ? 118 : 61;
    default: return 0;
  }
}

void BackgroundMakerThumbsManager::OnCategoryButtonClick(CategoryType categoryType, bool isBarOpened) {
  _displayNewBadgeData.value().CountShowing(categoryType);
  _currentNumberOfColumns = GetNumberOfColumns(categoryType);
  // With 10 cells in view the wait is 0.25 + 0.02 * 10 = 0.45 s. When the bar opens no cells are
  // counted, which leaves 0.25 s, as long as the bar takes to unfold.
  const float seconds = ScaleThumbs(false, false, isBarOpened);
  // A second tap during the wait replaces the first layout, so the grid is filled once.
  _layOut.Stop();
  _layOut = OrvikCore::Utils::SetTimer(this, seconds, [this] { LayOut(); });
}

void BackgroundMakerThumbsManager::OnBarSetActive(bool value) {
  // Opening needs nothing here, since the current tab's announcement brings the layout.
  if (value) return;
  _layOut.Stop();
  // A grid that fits its view has no position, and would read as scrolled to the bottom.
  const bool scrolls = _scrollRect->Content()->Size().y > _scrollRect->Viewport()->Size().y;
  // With no cell in view there is no position worth reading, and the one kept earlier stands.
  const bool isLaidOut = std::ranges::any_of(_thumbs, IsSeen);
  if (isLaidOut) _scrollPosition = scrolls ? Clamp01(_scrollRect->VerticalNormalizedPosition()) : 1;
  ScaleThumbs(false, true, false);
}

void BackgroundMakerThumbsManager::LayOut() {
  const CategoryType categoryType = BackgroundMakerManager::Instance->GetCategoryType();
  // 1 is the top: another category starts there, and the same one returns to where it was left.
  if (std::exchange(_lastCategoryType, categoryType) != categoryType) _scrollPosition = 1;
  ArrangeColumns(categoryType);
  FillCells(categoryType);
  // Set once the cells are filled, because the position is a share of the height they take up.
  _scrollRect->SetVerticalNormalizedPosition(_scrollPosition);
  ScaleThumbs(true, false, false);
}

void BackgroundMakerThumbsManager::ArrangeColumns(CategoryType categoryType) {
  const Spacing spacing = SpacingOf(categoryType);
  _columnRow->SetSpacing(spacing.betweenColumns);
  _columnRow->SetPadding({.bottom = spacing.top, .top = spacing.top});
  for (int i = 0; i < std::ssize(_columns); ++i) {
    _columns[i]->SetSpacing(spacing.betweenCells);
    _columns[i]->GetNode().SetActive(i < _currentNumberOfColumns);
  }
}

void BackgroundMakerThumbsManager::FillCells(CategoryType categoryType) {
  const auto& models = ModelsOf(categoryType);
  // The pool grows to the largest category shown so far; spare cells are switched off below.
  while (_thumbs.size() < models.size()) {
    _thumbs.emplace_back(_thumbTemplate->Instantiate<BackgroundMakerThumb>(&_columns.front()->GetNode()));
  }
  for (size_t i = 0; i < _thumbs.size(); ++i) {
    _thumbs[i]->GetNode().SetActive(i < models.size());
    if (i >= models.size()) continue;
    // Deals the models out in turn: with 2 columns, 0, 2 and 4 go to the first and 1, 3 and 5 to
    // the second. SetParent puts a cell last, so going up through i keeps their order.
    _thumbs[i]->SetParent(&_columns[i % _currentNumberOfColumns]->GetNode());
    _thumbs[i]->Init(_scrollRect, models[i], categoryType, GetThumbWidth(categoryType));
  }
}

float BackgroundMakerThumbsManager::ScaleThumbs(bool value, bool isImmediate, bool isBarOpened) {
  std::vector<BackgroundMakerThumb*> thumbs;
  // The cells of a bar that opens went when it closed.
  if (value || !isBarOpened) {
    std::ranges::copy_if(_thumbs, std::back_inserter(thumbs),
                         [](const auto& thumb) { return thumb->GetNode().IsActiveSelf(); });
  }
  const auto seen = static_cast<float>(std::ranges::count_if(thumbs, IsSeen));
  const float time = isImmediate ? IMMEDIATE_SCALE_TIME : SCALE_TIME;
  const float step = value ? SCALE_IN_STEP : SCALE_OUT_STEP;
  float place = 0;
  for (BackgroundMakerThumb* thumb : thumbs) {
    // Cells grow first to last and shrink last to first. With 4 in view, place 0 shrinks after
    // 0.08 s and place 3 after 0.02 s; hidden cells take no turn.
    const float turn = value ? place : IsSeen(thumb) ? std::max(0.f, seen - place) : 0;
    thumb->Scale(value, time, isImmediate ? 0 : step * turn);
    ++place;
  }
  // When cells shrink in turn, this is the time until the last is gone: of 4, the first starts at
  // 0.08 s and ends at 0.33 s.
  return time + step * seen;
}

}  // namespace BackgroundMaker
