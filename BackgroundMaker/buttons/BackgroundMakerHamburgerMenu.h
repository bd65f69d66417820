#pragma once

#include "BackgroundMaker/buttons/AnimatedButtonBase.h"

namespace BackgroundMaker {

/// The menu button. It turns on its side instead of hiding, so here `_isActive` means closed. It makes way for the bin
/// while an item is dragged.
class BackgroundMakerHamburgerMenu final : public AnimatedButtonBase {
  static constexpr float OPEN_ROTATION = 90;

  void OnCreate() override;
  void SetAffectingButtonTypes() override;
  void AnimateRelease() override;
  void ScaleInOut(bool value) override;
  void OnButtonClick(ButtonType buttonType) override;
  void OnItemDragInternal(bool value);
};

}  // namespace BackgroundMaker
