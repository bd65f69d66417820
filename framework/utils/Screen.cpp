#include "framework/utils/Screen.h"

#include "engine/core/Application.h"

namespace OrvikCore::Utils {
namespace {

constexpr float VERY_WIDE_RATIO = 2.0f;
constexpr float WIDE_RATIO = 1.6f;
constexpr float TALL_RATIO = 0.625f;
constexpr float VERY_TALL_RATIO = 0.5f;

}  // namespace

ScreenType GetScreenType() {
  if (IsLandscape()) {
    if (IsVeryWideScreen()) return ScreenType::VeryWide;
    return IsWideScreen() ? ScreenType::Wide : ScreenType::LandscapeTablet;
  }
  if (IsVeryTallScreen()) return ScreenType::VeryTall;
  return IsTallScreen() ? ScreenType::Tall : ScreenType::PortraitTablet;
}

float GetScreenAspectRatio() { return Engine::Screen::Size().x / Engine::Screen::Size().y; }

bool IsLandscape() { return Engine::Screen::Width() > Engine::Screen::Height(); }
bool IsPortrait() { return Engine::Screen::Width() < Engine::Screen::Height(); }

bool IsVeryWideScreen() { return GetScreenAspectRatio() >= VERY_WIDE_RATIO; }
bool IsWideScreen() { return GetScreenAspectRatio() >= WIDE_RATIO; }
bool IsVeryTallScreen() { return GetScreenAspectRatio() <= VERY_TALL_RATIO; }
bool IsTallScreen() { return GetScreenAspectRatio() <= TALL_RATIO; }

}  // namespace OrvikCore::Utils
