/*
 * Plays an idle loop that is broken by the opening of a box, with fresh skins each time. The end
 * of the opening freezes the skeleton, and a timer then returns it to idle and allows the next
 * opening.
 */
#include "game/select/SelectDeliveryBoy.h"

#include "framework/utils/Timers.h"

namespace {

constexpr float HOLD_OPEN_SECONDS = 2;

}  // namespace

void SelectDeliveryBoy::Init(bool toRandomAnimate, float timeToRandomAnimate, const std::string& initialSkinName) {
  _openBox = {.AnimationName = "Open_Box", .OnCompleteAction = [this] { OnOpenBoxAnimationEnd(); }};
  UISkeletonItemBase::Init(toRandomAnimate, timeToRandomAnimate, initialSkinName);
}

void SelectDeliveryBoy::SetIdle() {
  UISkeletonItemBase::SetIdle();
  LoopAnimation("Idle");
}

void SelectDeliveryBoy::SetRandomAnimation() {
  UISkeletonItemBase::SetRandomAnimation();
  PlayOpenBoxAnimation();
}

void SelectDeliveryBoy::PlayOpenBoxAnimation() {
  // Tests and raises the flag in one step; the timer lowers it, so a call during the hold is
  // dropped too.
  if (std::exchange(_isRunningOpenBoxAnimation, true)) return;
  SetSkins();
  PlayAnimations({_openBox});
}

void SelectDeliveryBoy::SetSkins() {
  // The counter alternates the sets: 0 gives 1, 1 gives 2, 2 gives 1 again. Topping 3 of the first
  // set is "3/set01".
  const int set = _skinsCounter++ % 2 + 1;
  for (int topping = 1; topping <= NUMBER_OF_TOPPINGS; ++topping) AddSkin(fmt::format("{}/set{:02}", topping, set));
}

void SelectDeliveryBoy::OnOpenBoxAnimationEnd() {
  // A time scale of 0 holds the last pose with the box open; it must return to 1 for the idle loop
  // to move.
  renderer->timeScale = 0;
  OrvikCore::Utils::SetTimer(this, HOLD_OPEN_SECONDS, [this] {
    renderer->timeScale = 1;
    SetIdle();
    _isRunningOpenBoxAnimation = false;
  });
}
