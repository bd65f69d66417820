#pragma once

namespace GameConstants {

/// The themes are numbered from 0 to one less than this.
inline constexpr int NUMBER_OF_CHEFS = 9;

/// The private texture that holds the picture of the decorated room.
inline constexpr const char* MY_PIZZERIA_SCREENSHOT_NAME = "MyPizzeriaScreenshot";

}  // namespace GameConstants
