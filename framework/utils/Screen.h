#pragma once

namespace OrvikCore {

enum class ScreenType { LandscapeTablet = 0, Wide = 1, VeryWide = 2, PortraitTablet = 3, Tall = 4, VeryTall = 5 };

namespace Utils {

ScreenType GetScreenType();
/// Width over height.
float GetScreenAspectRatio();

/// A square screen is neither.
bool IsLandscape();
bool IsPortrait();

/// A very wide screen is also wide, and a very tall one also tall.
bool IsVeryWideScreen();
bool IsWideScreen();
bool IsVeryTallScreen();
bool IsTallScreen();

}  // namespace Utils
}  // namespace OrvikCore
