/*
 * Gives three buttons one way of waiting, sliding and hiding; they differ in the types they put in
 * _affectingButtonTypes.
 */
#pragma once

#include "BackgroundMaker/buttons/AnimatedButtonBase.h"

namespace BackgroundMaker {

/// A button that waits behind the menu button, and slides out while the menu is open.
class HamburgerMenuAnimatedButtonBase : public AnimatedButtonBase {
  static constexpr float HAMBURGER_MENU_X_POSITION = 90.5f;
  static constexpr float HIDDEN_ROTATION = 300;
  static constexpr float SLIDE_TIME = 0.5f;

  void OnCreate() override;
  void ScaleInOut(bool value) override;
  void OnButtonClick(ButtonType buttonType) override;
  void OnDeselect() override;
  void OnItemDragInternal(bool value);
  // Keeps y as it is, so a slide can run as a tween of x alone.
  void SetX(float x) { GetNode().SetAnchoredPosition({x, GetNode().AnchoredPosition().y}); }

  // The x the node had on creation, and the goal of the slide when the button is shown.
  float _initialXPosition = 0;
};

class HomeButton final : public HamburgerMenuAnimatedButtonBase {
  void SetAffectingButtonTypes() override {
    using enum ButtonType;
    // HamburgerMenu is in the list of each of the three buttons, and their click handler lets that
    // type through even while they are hidden.
    _affectingButtonTypes = {Edit, Story, Camera, Collapse, HamburgerMenu, Reset};
  }
};

class BackgroundMakerCameraButton final : public HamburgerMenuAnimatedButtonBase {
  void SetAffectingButtonTypes() override {
    using enum ButtonType;
    _affectingButtonTypes = {Edit, Story, Home, Collapse, HamburgerMenu, Reset};
  }
};

class BackgroundMakerResetButton final : public HamburgerMenuAnimatedButtonBase {
  void SetAffectingButtonTypes() override {
    using enum ButtonType;
    _affectingButtonTypes = {Edit, Collapse, HamburgerMenu, Home, Camera};
  }
};

}  // namespace BackgroundMaker
