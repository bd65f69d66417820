#pragma once

#include <vector>

#include "BackgroundMaker/selection/BackgroundMakerItemButton.h"

namespace BackgroundMaker {

/// Sends the selected item behind the others or brings it in front. Its icon is two cards that change places, and an
/// arrow; the first card stands for the item.
class BackgroundMakerSortingOrderButton final : public BackgroundMakerItemButton {
 public:
  void Init() override;
  void SetActive(bool value) override;
  void SetSortingLayerName(const std::string& sortingLayerName) override;
  void OnPointerClick(const Engine::PointerEvent& event) override;
  /// Shows the item as in front (true) or behind, at once.
  void SetupChildren(bool value);

  void Describe(Engine::Fields& fields) override;

 private:
  using Part = Engine::Ref<Engine::SpriteRenderer>;
  using Points = std::vector<Engine::Vec2>;

  static constexpr float ANIMATION_TIME = 0.5f;

  void StopAnimation();
  void AnimateCard(Engine::Node& card, bool toFront);
  Engine::Routine SetLayersSortingOrders();
  void ApplySortingOrders();
  void CopyToFauxParts();

  Part _layerOne, _layerTwo, _arrow;
  Engine::Ref<Engine::Node> _pathForwardParent, _pathBackwardParent, _arrowPathLeftParent, _arrowPathRightParent;
  Part _fauxLayerOne, _fauxLayerTwo, _fauxArrow;
  std::vector<Part> _spriteRenderers;
  Points _pathForward, _pathBackward, _arrowPathLeft, _arrowPathRight;
  bool _isFront = true;
};

}  // namespace BackgroundMaker
