#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "framework/utils/Screen.h"

namespace OrvikCore {

/// Places its node on its first frame, for the screen types of one orientation.
class PositionToScreen : public Engine::Component {
 public:
  Engine::Event<> OnApplyCompleted;

 private:
  void OnFirstFrame() override;
  /// None for the other orientation.
  virtual std::optional<Engine::Vec2> PositionFor(ScreenType type) const = 0;
};

class PositionToLandscapeScreen final : public PositionToScreen {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  std::optional<Engine::Vec2> PositionFor(ScreenType type) const override;

  Engine::Vec2 _tablet{0}, _wide{0}, _veryWide{0};
};

class PositionToPortraitScreen final : public PositionToScreen {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  std::optional<Engine::Vec2> PositionFor(ScreenType type) const override;

  Engine::Vec2 _tablet{0}, _tall{0}, _veryTall{0};
};

}  // namespace OrvikCore
