/*
 * Keeps a scale and an anchored position for each of six kinds of screen, and puts the current
 * kind's pair on the node. `ValuesForCurrentScreen` returns references to the fields, so one
 * lookup serves both for applying values and for storing them. Storing and applying are also
 * registered as operations that wait for the next frame.
 */
#include "shell/layout/UniversalRectTransfromToScreen.h"

#include "framework/utils/Screen.h"
#include "framework/utils/Timers.h"

namespace OrvikCore {

void UniversalRectTransfromToScreen::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("scaleLandscape", _scaleLandscape);
  fields("positionLandscape", _positionLandscape);
  fields("scaleWide", _scaleWide);
  fields("positionWide", _positionWide);
  fields("scaleVeryWide", _scaleVeryWide);
  fields("positionVeryWide", _positionVeryWide);
  fields("scalePortrait", _scalePortrait);
  fields("positionPortrait", _positionPortrait);
  fields("scaleTall", _scaleTall);
  fields("positionTall", _positionTall);
  fields("scaleVeryTall", _scaleVeryTall);
  fields("positionVeryTall", _positionVeryTall);
  fields.Operation("StoreValuesNextFrame", this, &UniversalRectTransfromToScreen::StoreValuesNextFrame);
  fields.Operation("ApplyValuesNextFrame", this, &UniversalRectTransfromToScreen::ApplyValuesNextFrame);
}

std::pair<float&, Engine::Vec2&> UniversalRectTransfromToScreen::ValuesForCurrentScreen() {
  switch (Utils::GetScreenType()) {
    case ScreenType::Wide: return {_scaleWide, _positionWide};
    case ScreenType::VeryWide: return {_scaleVeryWide, _positionVeryWide};
    case ScreenType::PortraitTablet: return {_scalePortrait, _positionPortrait};
    case ScreenType::Tall: return {_scaleTall, _positionTall};
    case ScreenType::VeryTall: return {_scaleVeryTall, _positionVeryTall};
    // The landscape tablet comes here, and so does a type without a case of its own.
    default: return {_scaleLandscape, _positionLandscape};
  }
}

void UniversalRectTransfromToScreen::ApplyValuesForCurrentScreen() {
  const auto [scale, position] = ValuesForCurrentScreen();
  if (scale > 0) GetNode().SetLocalScale(scale);
  GetNode().SetAnchoredPosition(position);
  // Raised after each application, not just the one on the first frame.
  OnApplyCompleted();
}

void UniversalRectTransfromToScreen::StoreValuesNextFrame() {
  // Assigning to a pair of references writes through to the two fields. The screen type is looked
  // up when the callback runs, not when it is queued. Only the x of the scale is kept, so a node
  // scaled by (1.2, 1) is stored as 1.2.
  Utils::ExecuteNextFrame(
      this, [this] { ValuesForCurrentScreen() = std::pair(GetNode().LocalScale().x, GetNode().AnchoredPosition()); });
}

void UniversalRectTransfromToScreen::ApplyValuesNextFrame() {
  Utils::ExecuteNextFrame(this, [this] { ApplyValuesForCurrentScreen(); });
}

}  // namespace OrvikCore
