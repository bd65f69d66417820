#pragma once

#include "BackgroundMaker/buttons/ButtonType.h"
#include "BackgroundMaker/catalogue/CategoryType.h"
#include "engine/input/Pointer.h"
#include "engine/render/Image.h"
#include "engine/ui/layout/LayoutElement.h"

namespace BackgroundMaker {

struct StrokeEnd;

/// A tab of the bar. The current one announces itself again whenever the bar opens, which has the grid laid out.
class BackgroundMakerCategory final : public Engine::Component, public Engine::ClickHandler {
 public:
  /// The flag is true when the bar is opening, and false for a tap on a tab.
  static inline Engine::Event<CategoryType, bool> OnCategoryButtonClickAction;

  void Init() { _unChosenSprite = _graphics->GetSprite(); }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnPointerClick(const Engine::PointerEvent& event) override;
  void OnCategoryButtonClick(CategoryType categoryType, bool isBarOpened);
  void OnBarSetActive(bool value);
  void OnButtonClick(ButtonType buttonType);
  void OnThumbEndDrag();
  void OnToolEndDrag(const StrokeEnd& end);

  bool IsCurrent() const;
  void CallOnClickActionWhenBarOpens() { OnCategoryButtonClickAction(_categoryType, true); }
  /// Opens a gap in the column after the other tabs have come, and gives that delay.
  float Reveal();
  void SetHeight(float height);

  CategoryType _categoryType = CategoryType::None;
  Engine::Ref<Engine::Image> _background, _graphics, _newBadge;
  Engine::SpritePtr _chosenSprite, _unChosenSprite;
  Engine::Ref<Engine::LayoutElement> _layoutElement;
  bool _isChosen = false;
};

}  // namespace BackgroundMaker
