/*
 * Builds up the cheese in steps, hidden at first and faded in one by one by index. An index past
 * the end does nothing.
 */
#include "game/phase_two/dough/CheeseBuildup.h"

#include "engine/animation/Tween.h"

using namespace Engine;

void CheeseBuildup::FadeStepIn(int index) {
  if (index < std::ssize(_steps)) FadeIn(*_steps[index]);
}

void CheeseBuildup::SnapToOneBeforeLastStep() {
  // Leaves out the last step, so of three only 0 and 1 are shown. Adding to i keeps an empty list
  // from wrapping around.
  for (size_t i = 0; i + 1 < _steps.size(); ++i) {
    _steps[i]->alpha = 1;
    _steps[i]->GetNode().SetActive(true);
  }
}

void CheeseBuildup::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("steps", _steps);
}

void CheeseBuildup::OnCreate() {
  for (const auto& step : _steps) {
    step->alpha = 0;
    step->GetNode().SetActive(false);
  }
}

void CheeseBuildup::FadeIn(CanvasGroup& step) {
  // Cleared before the node is activated, so that it does not flash up.
  step.alpha = 0;
  step.GetNode().SetActive(true);
  const Callback<float> show{&step, [&step](float alpha) { step.alpha = alpha; }};
  Tween::ValueTo(&step.GetNode(), 0, 1, show, {.time = 0.5f, .ease = Ease::Linear});
}
