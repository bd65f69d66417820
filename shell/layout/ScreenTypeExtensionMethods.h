/*
 * Sorts screen types by orientation and by tablet shape, in functions that also work in constant
 * expressions.
 */
#pragma once

#include "framework/utils/Screen.h"

namespace OrvikCore::ScreenTypeExtensionMethods {

constexpr bool IsLandscape(ScreenType type) {
  return type == ScreenType::LandscapeTablet || type == ScreenType::Wide || type == ScreenType::VeryWide;
}
// Defined as the opposite, so a type that `IsLandscape` doesn't list counts as portrait.
constexpr bool IsPortrait(ScreenType type) { return !IsLandscape(type); }
constexpr bool IsTablet(ScreenType type) {
  return type == ScreenType::LandscapeTablet || type == ScreenType::PortraitTablet;
}

}  // namespace OrvikCore::ScreenTypeExtensionMethods
