/*
 * Runs one tab of the bar: it is chosen by a tap, comes and goes with the bar, and gets a longer
 * entrance the first time if its category is new. Every tab hears OnCategoryButtonClickAction, so
 * one announcement both marks the new tab and clears the old one. The current tab repeats the
 * announcement when the edit button is clicked or a drag or stroke ends, which lays the grid out
 * again. Whether a new category has been revealed is kept in the settings, under a key of its own.
 */
#include "BackgroundMaker/catalogue/BackgroundMakerCategory.h"

#include "BackgroundMaker/BackgroundMakerConstants.h"
#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/catalogue/BackgroundMakerBar.h"
#include "BackgroundMaker/catalogue/BackgroundMakerCategoriesManager.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumb.h"
#include "BackgroundMaker/painting/BackgroundMakerTool.h"
#include "engine/storage/Settings.h"

namespace BackgroundMaker {

using namespace Engine;

namespace {

constexpr float STAGGER = 0.05f, GROW_TIME = 0.25f, SHRINK_TIME = 0.2f;
constexpr float REVEAL_PAUSE = 0.5f, REVEAL_TIME = 0.5f;

void AllowTaps() { BackgroundMakerCategoriesManager::CanPressCategories = true; }

}  // namespace

void BackgroundMakerCategory::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("categoryType", _categoryType);
  fields("background", _background);
  fields("graphics", _graphics);
  fields("chosenSprite", _chosenSprite);
  fields("layoutElement", _layoutElement);
  fields("newBadge", _newBadge);
}

void BackgroundMakerCategory::OnCreate() {
  OnCategoryButtonClickAction.Subscribe(this, &BackgroundMakerCategory::OnCategoryButtonClick);
  BackgroundMakerBar::OnBarSetActiveAction.Subscribe(this, &BackgroundMakerCategory::OnBarSetActive);
  AnimatedButtonBase::OnButtonClickAction.Subscribe(this, &BackgroundMakerCategory::OnButtonClick);
  BackgroundMakerThumb::OnThumbEndDragAction.Subscribe(this, [this](BackgroundMakerThumb&) { OnThumbEndDrag(); });
  BackgroundMakerTool::OnToolEndDragAction.Subscribe(this, &BackgroundMakerCategory::OnToolEndDrag);
}

bool BackgroundMakerCategory::IsCurrent() const {
  return _categoryType == BackgroundMakerManager::Instance->GetCategoryType();
}

void BackgroundMakerCategory::OnPointerClick(const PointerEvent&) {
  if (BackgroundMakerCategoriesManager::CanPressCategories && !_isChosen)
    OnCategoryButtonClickAction(_categoryType, false);
}

void BackgroundMakerCategory::OnButtonClick(ButtonType buttonType) {
  if (buttonType == ButtonType::Edit && IsCurrent()) CallOnClickActionWhenBarOpens();
}

void BackgroundMakerCategory::OnThumbEndDrag() {
  // For a tool the stroke may outlast the drag, so OnToolEndDrag announces the tab instead.
  if (IsCurrent() && !IsToolCategory(_categoryType)) CallOnClickActionWhenBarOpens();
}

void BackgroundMakerCategory::OnToolEndDrag(const StrokeEnd& end) {
  if (!end.isAfterClick && end.categoryType == _categoryType) CallOnClickActionWhenBarOpens();
}

void BackgroundMakerCategory::OnCategoryButtonClick(CategoryType categoryType, bool) {
  // The old value is kept so that the sound stays out when the bar reopens on a tab that was
  // already chosen.
  const bool wasChosen = std::exchange(_isChosen, categoryType == _categoryType);
  _background->SetEnabled(_isChosen);
  _graphics->SetSprite(_isChosen ? _chosenSprite : _unChosenSprite);
  if (_isChosen && !wasChosen) GeneralUtils::PlaySound("Bar Opens");
}

void BackgroundMakerCategory::OnBarSetActive(bool value) {
  // Tabs come in one by one: the one at sibling index 3 waits 0.15 s. On closing they leave
  // without a delay.
  float delay = value ? static_cast<float>(GetNode().SiblingIndex()) * STAGGER : 0;
  if (CategoryTypeExtensionMethods::IsNew(_categoryType)) {
    const std::string key = BackgroundMakerConstants::CATEGORY_REVEALED_KEY_PREFIX + EnumName(_categoryType);
    // A saved key means the reveal has been started before, so the badge goes and taps are let
    // through. This also happens when the bar closes after a reveal.
    if (Settings::GetInt(key) != 0) {
      AllowTaps();
      _newBadge->SetEnabled(false);
    } else if (value) {
      Settings::SetInt(key, 1);
      delay = Reveal();
    }
  }
  Tween::ScaleTo(
      &GetNode(), Vec2(value ? 1 : 0),
      {.time = value ? GROW_TIME : SHRINK_TIME, .delay = delay, .ease = value ? Ease::OutBack : Ease::InBack});
}

float BackgroundMakerCategory::Reveal() {
  // With 8 tabs the gap starts to open after 8 * 0.05 + 0.5 = 0.9 s, when the others have come in.
  const float delay = static_cast<float>(GetNode().Parent()->ChildCount()) * STAGGER + REVEAL_PAUSE;
  // Closes the gap now, or the column would show an empty space during the delay.
  SetHeight(0);
  Tween::ValueTo(&GetNode(), 0, _background->GetNode().Size().y, {this, &BackgroundMakerCategory::SetHeight},
                 {.time = REVEAL_TIME, .delay = delay, .ease = Ease::OutBack});
  GeneralUtils::AnimateRotate(GetNode(), GeneralUtils::WIGGLE_ANGLE,
                              {.delay = delay, .OnCompleteAction = {this, AllowTaps}});
  _newBadge->SetEnabled(true);
  return delay;
}

void BackgroundMakerCategory::SetHeight(float height) {
  _layoutElement->SetPreferredHeight(height);
  _graphics->GetNode().SetSize({_background->GetNode().Size().x, height});
}

}  // namespace BackgroundMaker
