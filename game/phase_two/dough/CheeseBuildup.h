#pragma once

#include <vector>

#include "engine/render/Canvas.h"

/// The grated cheese on the dough: layers that appear one after another.
class CheeseBuildup final : public Engine::Component {
 public:
  void FadeStepIn(int index);
  /// Shows every step but the last at once.
  void SnapToOneBeforeLastStep();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  static void FadeIn(Engine::CanvasGroup& step);

  std::vector<Engine::Ref<Engine::CanvasGroup>> _steps;
};
