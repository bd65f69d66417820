#include "BackgroundMaker/buttons/BackgroundMakerEditButton.h"

#include "BackgroundMaker/catalogue/BackgroundMakerBar.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumb.h"
#include "engine/animation/Tween.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerEditButton::OnCreate() {
  AnimatedButtonBase::OnCreate();
  _rollerInitialLocalPosition = _graphics->LocalPosition();
  BackgroundMakerThumb::OnThumbBeginDragAction.Subscribe(this, [this](BackgroundMakerThumb&) { OnThumbBeginDrag(); });
  BackgroundMakerBar::OnBarSetActiveAction.Subscribe(this, &BackgroundMakerEditButton::OnBarSetActive);
}

void BackgroundMakerEditButton::OnBarSetActive(bool value) {
  // It makes way for a bar that has come back after a drag, and for one that a touch reopened while it was back.
  if (value) Hide();
}

void BackgroundMakerEditButton::Hide() {
  if (_isActive) ScaleInOut(false);
}

void BackgroundMakerEditButton::SetAffectingButtonTypes() {
  _affectingButtonTypes = {ButtonType::Home, ButtonType::Story, ButtonType::Camera, ButtonType::Collapse};
}

void BackgroundMakerEditButton::AnimateRelease() {
  // Or a double tap would open the bar and close it again.
  _isInteractable = false;
  Tween::MoveTo(
      _graphics, Tween::Y(0),
      {.time = ROLL_TIME, .ease = Ease::Linear, .isLocal = true, .onComplete = {this, [this] {
                                                                                  AnimatedButtonBase::AnimateRelease();
                                                                                }}});
}

void BackgroundMakerEditButton::OnButtonClick(ButtonType buttonType) {
  if (buttonType == ButtonType::HamburgerMenu && !_isActive) return OnButtonClickInternal();
  AnimatedButtonBase::OnButtonClick(buttonType);
}

void BackgroundMakerEditButton::OnButtonClickInternal() {
  if (!_isActive) _graphics->SetLocalPosition(_rollerInitialLocalPosition);
  ScaleInOut(!_isActive);
}

}  // namespace BackgroundMaker
