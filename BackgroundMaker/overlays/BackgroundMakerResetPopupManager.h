/*
 * Declares the reset popup, its two events and the positions between which it slides. Other parts
 * of the room subscribe to the static events and need no reference to the popup.
 */
#pragma once

#include "BackgroundMaker/buttons/ButtonType.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/Button.h"

namespace BackgroundMaker {

/// Asks, in pictures, whether the child really wants to start over.
class BackgroundMakerResetPopupManager final : public Engine::Component {
 public:
  // Raised when the popup begins to open, not when it closes.
  static inline Engine::Event<> OnPopupActiveAction;
  /// The answer was yes.
  static inline Engine::Event<> OnResetSceneAction;

  void Init();

  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr float ANIMATION_TIME = 0.5f;
  // Initial is the closed place and final the open one: the popup drops from 1000 to 150, and its
  // buttons from 650 to -200.
  static constexpr float POPUP_INITIAL_Y_POSITION = 1000, POPUP_FINAL_Y_POSITION = 150;
  static constexpr float BUTTONS_INITIAL_Y_POSITION = 650, BUTTONS_FINAL_Y_POSITION = -200;
  static constexpr float DIMMED_ALPHA = 0.35f;

  // Hears of other buttons too, and acts on the reset button alone.
  void OnButtonClick(ButtonType buttonType);
  /// Opens (true) or closes it.
  void Operate(bool value);
  void VButtonPress();
  void XButtonPress() { Operate(false); }
  void ClickBlockerSetActive(bool value);
  void AnimateUIElements(bool value);
  void SetButtonsInteractable(bool isInteractable);

  Engine::Ref<Engine::Image> _clickBlocker;
  Engine::Ref<Engine::Node> _popup;
  Engine::Ref<Engine::Button> _vButton, _xButton;
};

}  // namespace BackgroundMaker
