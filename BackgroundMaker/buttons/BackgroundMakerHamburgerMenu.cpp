/*
 * Turns the menu button between rotation 0 when closed and 90 when open, and flips that state
 * before it announces its click. An item drag spins the button out, and the end of the drag brings
 * it back closed.
 */
#include "BackgroundMaker/buttons/BackgroundMakerHamburgerMenu.h"

#include "BackgroundMaker/items/BackgroundMakerItem.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerHamburgerMenu::OnCreate() {
  AnimatedButtonBase::OnCreate();
  BackgroundMakerItem::OnItemDragAction.Subscribe(this, &BackgroundMakerHamburgerMenu::OnItemDragInternal);
}

void BackgroundMakerHamburgerMenu::SetAffectingButtonTypes() {
  _affectingButtonTypes = {ButtonType::Edit, ButtonType::Collapse, ButtonType::Reset};
}

void BackgroundMakerHamburgerMenu::AnimateRelease() {
  ScaleInOut(!_isActive);
  CallOnButtonClickAction();
}

void BackgroundMakerHamburgerMenu::ScaleInOut(bool value) {
  _isActive = value;
  SpinIn(value ? 0 : OPEN_ROTATION);
}

void BackgroundMakerHamburgerMenu::OnButtonClick(ButtonType buttonType) {
  // Other buttons' clicks reach the base handler while the menu is open; a closed menu ignores
  // them.
  if (!_isActive) AnimatedButtonBase::OnButtonClick(buttonType);
}

void BackgroundMakerHamburgerMenu::OnItemDragInternal(bool value) {
  _isActive = !value;
  value ? SpinOut() : SpinIn(0);
}

}  // namespace BackgroundMaker
