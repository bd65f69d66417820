/*
 * Sets a node's anchored position from three values for landscape screen types or three for
 * portrait ones. The base class acts on the first frame and asks its subclass for the value
 * through `PositionFor`. For a screen type that the subclass doesn't cover, the node stays where
 * it is and an error is logged.
 */
#include "shell/layout/PositionToScreen.h"

#include "framework/utils/Logging.h"

namespace OrvikCore {

void PositionToScreen::OnFirstFrame() {
  const ScreenType type = Utils::GetScreenType();
  if (const auto position = PositionFor(type)) {
    GetNode().SetAnchoredPosition(*position);
  } else {
    Utils::SystemLogError("No case found for screenType[{}]", Engine::EnumName(type));
  }
  // Raised in both cases, so a listener can't take it as proof that the node was moved.
  OnApplyCompleted();
}

void PositionToLandscapeScreen::Describe(Engine::Fields& fields) {
  PositionToScreen::Describe(fields);
  fields("tablet", _tablet);
  fields("wide", _wide);
  fields("veryWide", _veryWide);
}

std::optional<Engine::Vec2> PositionToLandscapeScreen::PositionFor(ScreenType type) const {
  switch (type) {
    case ScreenType::LandscapeTablet: return _tablet;
    case ScreenType::Wide: return _wide;
    case ScreenType::VeryWide: return _veryWide;
    default: return std::nullopt;
  }
}

void PositionToPortraitScreen::Describe(Engine::Fields& fields) {
  PositionToScreen::Describe(fields);
  fields("tablet", _tablet);
  fields("tall", _tall);
  fields("veryTall", _veryTall);
}

std::optional<Engine::Vec2> PositionToPortraitScreen::PositionFor(ScreenType type) const {
  switch (type) {
    case ScreenType::PortraitTablet: return _tablet;
    case ScreenType::Tall: return _tall;
    case ScreenType::VeryTall: return _veryTall;
    default: return std::nullopt;
  }
}

}  // namespace OrvikCore
