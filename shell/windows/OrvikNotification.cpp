/*
 * Pops a banner up when it is enabled, and shrinks it away when the timer runs out or CloseWindow
 * is called earlier. The node is deactivated once the shrinking is over, so that activating it
 * again shows the banner anew.
 */
#include "shell/windows/OrvikNotification.h"

#include "engine/animation/Tween.h"
#include "framework/utils/Timers.h"

namespace OrvikCore {

namespace Tween = Engine::Tween;

void OrvikNotification::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("window", window);
  fields("massage", massage);
  fields.Operation("CloseWindow", this, &OrvikNotification::CloseWindow);
}

void OrvikNotification::OnEnable() {
  WindowOpenAnim();
  // The time counts from the start of the pop-up: of the 3 seconds, 0.5 go into growing.
  _closeTimer = Utils::SetTimer(this, SHOWN_SECONDS, [this] { CloseWindow(); });
}

void OrvikNotification::WindowOpenAnim() {
  Tween::Stop(window);
  window->SetLocalScale(0);
  Tween::ScaleTo(window, _startScale, {.time = ANIMATION_SECONDS, .ease = Engine::Ease::OutBack});
}

void OrvikNotification::CloseWindow() {
  // A call during the shrinking is ignored, as it would start a second routine and tween.
  if (_closing.IsRunning()) return;
  _closeTimer.Stop();
  _closing = StartRoutine(WindowCloseAnim());
}

Engine::Routine OrvikNotification::WindowCloseAnim() {
  Tween::ScaleTo(window, Engine::Vec2(0), {.time = ANIMATION_SECONDS, .ease = Engine::Ease::InBack});
  co_await Engine::Until([this] { return Tween::Count(window) == 0; });
  GetNode().SetActive(false);
}

}  // namespace OrvikCore
