#pragma once

#include <string>
#include <vector>

#include "BackgroundMaker/selection/BackgroundMakerItemHandle.h"
#include "BackgroundMaker/selection/BackgroundMakerSortingOrderButton.h"

namespace BackgroundMaker {

/// Keeps the two handles and the two buttons round the selected item. While that is being resized, faux twins that take
/// no touches stand in for them.
class BackgroundMakerItemsGUIManager final : public Engine::Component {
 public:
  static inline Engine::Ref<BackgroundMakerItemsGUIManager> Instance;

  void Init();
  /// The item that was selected last; none once it is binned or cleared.
  BackgroundMakerItem* SelectedItem() const;

  void OnFlipButtonClick();
  void OnSortingOrderButtonClick();
  /// `value`: the item is the front-most of its layer.
  void SetUpSortingOrderButtonChildren(bool value) { _sortingOrderButton->SetupChildren(value); }

  void OnTriggerBegin(Engine::Collider2D& other) override { OnProbeContact(other, true); }
  void OnTriggerEnd(Engine::Collider2D& other) override { OnProbeContact(other, false); }
  void Describe(Engine::Fields& fields) override;

 private:
  using Faux = Engine::Ref<Engine::SpriteRenderer>;

  static constexpr float BUTTONS_SPEED = 22.5f;

  /// Late, so that the helpers do not trail behind whatever moved the item in this frame.
  void OnLateUpdate() override;
  void OnItemSetSelected(bool value, BackgroundMakerItem& item);
  void OnHelpersSetActive(bool value);
  void OnHelpersSetSortingLayerName(const std::string& sortingLayerName);
  void OnFauxHelpersSetActive(bool value);
  void OnScale(bool value, BackgroundMakerItem& item);
  void OnProbeContact(const Engine::Collider2D& other, bool isTouching);

  void RepositionAllHelpers();
  void AnimateButtonsUpDown(bool value);
  /// From the item's centre to the top edge of the buttons.
  float ButtonsHeight(const BackgroundMakerItem& item, bool isDown) const;
  void PlaceButtons(Engine::Node& sortingOrderButton, Engine::Node& flipButton, Engine::Vec2 between) const;

  Engine::Ref<BackgroundMakerItem> _selectedItem;
  Engine::Ref<BackgroundMakerItemHandle> _topHandle, _bottomHandle;
  Engine::Ref<BackgroundMakerSortingOrderButton> _sortingOrderButton;
  Engine::Ref<BackgroundMakerFlipButton> _flipButton;
  Faux _fauxTopHandle, _fauxBottomHandle, _fauxSortingOrderButton, _fauxFlipButton;
  /// A probe under the item. When it meets the strip below the view, the buttons move above the item.
  Engine::Ref<Engine::BoxCollider2D> _bottomCollider;
  std::vector<Engine::Ref<BackgroundMakerItemHelper>> _helpers;
  std::vector<Faux> _fauxHelpers;
  /// Where the item's picture was when the helpers were last placed.
  Engine::Affine _placedFor;
  Engine::Vec2 _spriteHalfVector{0};
  float _generalButtonHeight = 0;
  float _generalButtonHalfWidth = 0;
  bool _isButtonsDown = true;
  bool _isAnimatingButtons = false;
  bool _isScaling = false;
};

}  // namespace BackgroundMaker
