/*
 * Runs the life of a screen button: it shrinks under a press, spins away on release and then
 * announces its type on an event shared by the buttons. Each button listens to that event and
 * toggles itself when the type is in its own set. A deselection or a return from a screenshot
 * brings hidden buttons back. Presses count only once a button has fully arrived, and stop
 * counting as soon as it starts to leave.
 */
#include "BackgroundMaker/buttons/AnimatedButtonBase.h"

#include "BackgroundMaker/overlays/BackgroundMakerScreenshotManager.h"
#include "BackgroundMaker/view/BackgroundMakerWorldInteractionManager.h"
#include "engine/animation/Tween.h"

namespace BackgroundMaker {

using namespace Engine;

namespace {

constexpr float PRESSED_SCALE = 0.85f, PRESS_TIME = 0.5f;
constexpr float SWOLLEN_SCALE = 1.15f, SWELL_TURN = 100, VANISH_TURN = 200;

}  // namespace

void AnimatedButtonBase::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("graphics", _graphics);
  fields("buttonType", _buttonType);
}

// A subclass that overrides this has to call it, or the button hears no clicks and its set stays
// empty.
void AnimatedButtonBase::OnCreate() {
  OnButtonClickAction.Subscribe(this, &AnimatedButtonBase::OnButtonClick);
  BackgroundMakerWorldInteractionManager::OnDeselectAction.Subscribe(this, &AnimatedButtonBase::OnDeselect);
  BackgroundMakerScreenshotManager::OnReturnFromScreenshotAction.Subscribe(this, &AnimatedButtonBase::OnDeselect);
  SetAffectingButtonTypes();
}

void AnimatedButtonBase::OnPointerDown(const PointerEvent&) {
  if (_isInteractable) AnimatePress();
}

void AnimatedButtonBase::OnPointerUp(const PointerEvent&) {
  if (_isInteractable) AnimateRelease();
}

void AnimatedButtonBase::AnimatePress() {
  Tween::ScaleTo(&GetNode(), Vec2(PRESSED_SCALE), {.time = PRESS_TIME, .ease = Ease::OutQuad});
}

void AnimatedButtonBase::AnimateRelease() {
  // The button hides before it announces, because the event reaches it too: its own type in the
  // set would bring it straight back.
  ScaleInOut(false);
  OnAnimateReleaseEnd();
}

void AnimatedButtonBase::OnButtonClick(ButtonType buttonType) {
  if (_affectingButtonTypes.contains(buttonType)) OnButtonClickInternal();
}

void AnimatedButtonBase::OnDeselect() {
  if (!_isActive) OnButtonClickInternal();
}

void AnimatedButtonBase::ScaleInOut(bool value) {
  // Changes before the animation ends, so a toggle that comes midway reverses the direction.
  _isActive = value;
  if (value) return SpinIn(0, {this, [this] { _isInteractable = true; }});
  _isInteractable = false;
  SpinOut();
}

void AnimatedButtonBase::SpinIn(float degrees, Callback<> onComplete) {
  Node* node = &GetNode();
  Tween::Stop(node);
  Tween::ScaleTo(node, Vec2(1), {.time = SCALE_IN_ANIAMTION_TIME});
  Tween::RotateTo(node, degrees, {.time = SCALE_IN_ANIAMTION_TIME, .onComplete = std::move(onComplete)});
}

// The button swells to 1.15 and turns to 100 degrees in 0.2 seconds, then shrinks to nothing over
// 1 second while turning 200 more. Only the rotation carries the callback, so the second step
// starts once.
void AnimatedButtonBase::SpinOut() {
  Node* node = &GetNode();
  const auto vanish = [node] {
    Tween::ScaleTo(node, Vec2(0), {.time = SCALE_OUT_SECOND_STEP_ANIAMTION_TIME});
    Tween::RotateBy(node, VANISH_TURN, {.time = SCALE_OUT_SECOND_STEP_ANIAMTION_TIME});
  };
  Tween::Stop(node);
  Tween::ScaleTo(node, Vec2(SWOLLEN_SCALE), {.time = SCALE_OUT_FIRST_STEP_ANIAMTION_TIME, .ease = Ease::Linear});
  Tween::RotateTo(node, SWELL_TURN,
                  {.time = SCALE_OUT_FIRST_STEP_ANIAMTION_TIME, .ease = Ease::Linear, .onComplete = {node, vanish}});
}

}  // namespace BackgroundMaker
