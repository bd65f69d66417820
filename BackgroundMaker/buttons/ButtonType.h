/*
 * Tells the buttons apart, so that click listeners can pick the ones they answer.
 */
#pragma once

namespace BackgroundMaker {

enum class ButtonType {
  None = 0,
  Back = 1,
  Camera = 2,
  Collapse = 3,
  Edit = 4,
  Home = 5,
  Story = 6,
  V = 7,
  HamburgerMenu = 8,
  Reset = 9,
};

}  // namespace BackgroundMaker
