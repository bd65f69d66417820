/*
 * Runs the popup that confirms a reset. The reset button opens it through `Operate`, which moves
 * the click blocker and the popup with its two buttons together; either button closes it the same
 * way. Only `VButtonPress` raises the reset event, to which the items and the background
 * subscribe.
 */
#include "BackgroundMaker/overlays/BackgroundMakerResetPopupManager.h"

#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/buttons/AnimatedButtonBase.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerResetPopupManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("clickBlocker", _clickBlocker);
  fields("popup", _popup);
  fields("vButton", _vButton);
  fields("xButton", _xButton);
  fields.Operation("Operate", this, &BackgroundMakerResetPopupManager::Operate);
  fields.Operation("VButtonPress", this, &BackgroundMakerResetPopupManager::VButtonPress);
  fields.Operation("XButtonPress", this, &BackgroundMakerResetPopupManager::XButtonPress);
}

void BackgroundMakerResetPopupManager::Init() {
  AnimatedButtonBase::OnButtonClickAction.Subscribe(this, &BackgroundMakerResetPopupManager::OnButtonClick);
}

void BackgroundMakerResetPopupManager::OnButtonClick(ButtonType buttonType) {
  if (buttonType == ButtonType::Reset) Operate(true);
}

void BackgroundMakerResetPopupManager::Operate(bool value) {
  ClickBlockerSetActive(value);
  AnimateUIElements(value);
}

void BackgroundMakerResetPopupManager::VButtonPress() {
  // Raised before the popup starts to close, so the room is cleared while the popup still covers
  // it.
  OnResetSceneAction();
  Operate(false);
}

void BackgroundMakerResetPopupManager::ClickBlockerSetActive(bool value) {
  if (value) {
    // On opening, the room stops taking taps at once. On closing, the blocker goes on catching
    // them until the fade has ended.
    _clickBlocker->SetRaycastTarget(true);
    OnPopupActiveAction();
  }
  Tween::FadeTo(
      &_clickBlocker->GetNode(), value ? DIMMED_ALPHA : 0,
      {.time = ANIMATION_TIME, .onComplete = {this, [this, value] { _clickBlocker->SetRaycastTarget(value); }}});
}

void BackgroundMakerResetPopupManager::AnimateUIElements(bool value) {
  // On closing, the buttons go dead before they move, so a second tap cannot confirm again. On
  // opening, they come alive only when the slide is over.
  if (!value) SetButtonsInteractable(false);
  // `OutBack` overshoots the target and settles back; `InBack` first pulls away from it, which
  // mirrors the entrance.
  Tween::Options slide{.time = ANIMATION_TIME, .ease = value ? Ease::OutBack : Ease::InBack};
  const float buttonsY = value ? BUTTONS_FINAL_Y_POSITION : BUTTONS_INITIAL_Y_POSITION;
  GeneralUtils::SlideToAnchoredY(*_popup, value ? POPUP_FINAL_Y_POSITION : POPUP_INITIAL_Y_POSITION, slide);
  GeneralUtils::SlideToAnchoredY(_xButton->GetNode(), buttonsY, slide);
  // Added after the first two slides have started, so the callback belongs to one slide only. All
  // three take the same time, so it stands for the end of them all.
  slide.onComplete = {this, [this, value] { SetButtonsInteractable(value); }};
  GeneralUtils::SlideToAnchoredY(_vButton->GetNode(), buttonsY, slide);
}

void BackgroundMakerResetPopupManager::SetButtonsInteractable(bool isInteractable) {
  _vButton->SetInteractable(isInteractable);
  _xButton->SetInteractable(isInteractable);
}

}  // namespace BackgroundMaker
