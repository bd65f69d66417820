/*
 * Tweens the node's local x to one side on the first press, and destroys the node from the tween's
 * completion callback.
 */
#include "shell/toolkit/parts/GoAwayOnPointerDown.h"

#include "engine/animation/Tween.h"

namespace {

constexpr float FLIGHT_DISTANCE = 1000;
constexpr float FLIGHT_SECONDS = 0.3f;

}  // namespace

void GoAwayOnPointerDown::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("direction", _direction);
}

void GoAwayOnPointerDown::OnPointerDown(const Engine::PointerEvent&) {
  // Later presses find the flag set; without it each would start the flight anew.
  if (std::exchange(_isClicked, true)) return;
  // Counted from the present place: from x = 200, left ends at -800 and right at 1200.
  const float x = GetNode().LocalPosition().x + (_direction == Direction::Left ? -FLIGHT_DISTANCE : FLIGHT_DISTANCE);
  Engine::Tween::MoveTo(
      &GetNode(), Engine::Tween::X(x),
      {.time = FLIGHT_SECONDS, .ease = Engine::Ease::InBack, .isLocal = true, .onComplete = {this, [this] {
                                                                                               GetNode().Destroy();
                                                                                             }}});
}
