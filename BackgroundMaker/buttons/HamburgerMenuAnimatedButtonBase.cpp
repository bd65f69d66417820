/*
 * Hides these buttons at the menu button's x, turned and scaled to zero, and slides each to its
 * own x when it is scaled in. An item drag puts away a button that is shown.
 */
#include "BackgroundMaker/buttons/HamburgerMenuAnimatedButtonBase.h"

#include "BackgroundMaker/items/BackgroundMakerItem.h"
#include "engine/animation/Tween.h"

namespace BackgroundMaker {

using namespace Engine;

void HamburgerMenuAnimatedButtonBase::OnCreate() {
  AnimatedButtonBase::OnCreate();
  // Read before SetX moves the node, or the place to slide back to would be lost.
  _initialXPosition = GetNode().AnchoredPosition().x;
  SetX(HAMBURGER_MENU_X_POSITION);
  GetNode().SetLocalRotation(HIDDEN_ROTATION);
  GetNode().SetLocalScale(0);
  _isActive = false;
  BackgroundMakerItem::OnItemDragAction.Subscribe(this, &HamburgerMenuAnimatedButtonBase::OnItemDragInternal);
}

void HamburgerMenuAnimatedButtonBase::ScaleInOut(bool value) {
  AnimatedButtonBase::ScaleInOut(value);
  Tween::ValueTo(&GetNode(), GetNode().AnchoredPosition().x, value ? _initialXPosition : HAMBURGER_MENU_X_POSITION,
                 {this, &HamburgerMenuAnimatedButtonBase::SetX},
                 {.time = SLIDE_TIME, .ease = value ? Ease::OutBack : Ease::InBack});
}

void HamburgerMenuAnimatedButtonBase::OnButtonClick(ButtonType buttonType) {
  // A hidden button answers the menu button alone, so no other click can bring it out.
  if (_isActive || buttonType == ButtonType::HamburgerMenu) AnimatedButtonBase::OnButtonClick(buttonType);
}

void HamburgerMenuAnimatedButtonBase::OnDeselect() {
  if (_isActive) OnButtonClickInternal();
}

void HamburgerMenuAnimatedButtonBase::OnItemDragInternal(bool value) {
  if (value) OnDeselect();
}

}  // namespace BackgroundMaker
