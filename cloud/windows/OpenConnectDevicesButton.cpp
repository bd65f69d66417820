/*
 * Lets the button slide from an offset to its authored place, and opens the wizard on a click. It
 * starts out transparent and shows itself only after it has been moved to the offset.
 */
#include "cloud/windows/OpenConnectDevicesButton.h"

#include "engine/animation/Tween.h"
#include "framework/utils/Timers.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {
namespace {

constexpr float SLIDE_DELAY = 0.5f;
constexpr float SLIDE_TIME = 0.25f;

}  // namespace

void OpenConnectDevicesButton::Describe(Engine::Fields& fields) {
  ButtonBase::Describe(fields);
  fields("animateInOffset", _animateInOffset);
}

void OpenConnectDevicesButton::OnCreate() {
  ButtonBase::OnCreate();
  _canvasGroup = GetNode().GetOrAdd<Engine::CanvasGroup>();
  _canvasGroup->alpha = 0;
}

void OpenConnectDevicesButton::OnFirstFrame() {
  // The resting place has to be read before the offset is added, as it is the target of the slide.
  const Engine::Vec2 place = GetNode().LocalPosition();
  GetNode().SetLocalPosition(place + _animateInOffset);
  // The slide begins after 0.5 seconds and ends at 0.75.
  Engine::Tween::MoveTo(&GetNode(), place, {.time = SLIDE_TIME, .delay = SLIDE_DELAY, .isLocal = true});
  Utils::ExecuteNextFrame(this, [this] { _canvasGroup->alpha = 1; });
}

void OpenConnectDevicesButton::OnClick() { WindowManager::Instance->OpenWindow("ConnectDevices"); }

}  // namespace OrvikCore
