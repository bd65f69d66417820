#pragma once

#include "BackgroundMaker/buttons/AnimatedButtonBase.h"

namespace BackgroundMaker {

/// The paint roller that opens the bar. It is shown whenever the bar is not.
class BackgroundMakerEditButton final : public AnimatedButtonBase {
  static constexpr float ROLL_TIME = 0.15f;

  void OnCreate() override;
  void SetAffectingButtonTypes() override;
  void AnimatePress() override {}
  void AnimateRelease() override;
  void OnButtonClick(ButtonType buttonType) override;
  void OnButtonClickInternal() override;
  void OnBarSetActive(bool value);
  // This does not toggle: a cell can still be caught in a bar that is closing, when this button is back already. The
  // end of the drag leaves the button to the bar, which may stay closed.
  void OnThumbBeginDrag() { OnDeselect(); }
  void Hide();

  Engine::Vec2 _rollerInitialLocalPosition{0};
};

}  // namespace BackgroundMaker
