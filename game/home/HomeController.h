#pragma once

#include "engine/scene/Component.h"

/// The home screen, whose play button leads to the carousel.
class HomeController final : public Engine::Component {
 public:
  void TapPlay();

  void Describe(Engine::Fields& fields) override;

 private:
  /// Silences what a game that was left midway still plays.
  void OnFirstFrame() override;
};
