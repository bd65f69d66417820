#pragma once

#include <utility>

#include "engine/scene/Node.h"

namespace OrvikCore {

/// Places and scales its node on its first frame, by the screen type.
///
/// Fields: "position" and "scale", each followed by Landscape, Wide, VeryWide, Portrait, Tall or VeryTall. A scale of 0
/// keeps the authored one; the position is always set.
class UniversalRectTransfromToScreen final : public Engine::Component {
 public:
  Engine::Event<> OnApplyCompleted;

  void ApplyValuesForCurrentScreen();
  /// For tuning a layout: keeps the node's pose of the next frame for this screen type, and goes back to it.
  void StoreValuesNextFrame();
  void ApplyValuesNextFrame();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFirstFrame() override { ApplyValuesForCurrentScreen(); }
  std::pair<float&, Engine::Vec2&> ValuesForCurrentScreen();

  float _scaleLandscape = 0, _scaleWide = 0, _scaleVeryWide = 0, _scalePortrait = 0, _scaleTall = 0, _scaleVeryTall = 0;
  Engine::Vec2 _positionLandscape{0}, _positionWide{0}, _positionVeryWide{0};
  Engine::Vec2 _positionPortrait{0}, _positionTall{0}, _positionVeryTall{0};
};

}  // namespace OrvikCore
