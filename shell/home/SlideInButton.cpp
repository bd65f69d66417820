#include "shell/home/SlideInButton.h"

#include "engine/animation/Tween.h"
#include "shell/layout/UniversalRectTransfromToScreen.h"

namespace OrvikCore {

void SlideInButton::Describe(Engine::Fields& fields) {
  ButtonBase::Describe(fields);
  fields("animateInOffset", _animateInOffset);
  fields("initOnStart", _initOnStart);
}

void SlideInButton::OnCreate() {
  ButtonBase::OnCreate();
  if (auto* placer = GetNode().Get<UniversalRectTransfromToScreen>()) {
    placer->OnApplyCompleted.Subscribe(this, &SlideInButton::StartInit);
    _initOnStart = false;
  }
}

void SlideInButton::OnFirstFrame() {
  if (_initOnStart) StartInit();
}

void SlideInButton::MoveOut() { GetNode().SetLocalPosition(GetNode().LocalPosition() + _animateInOffset); }

void SlideInButton::SlideIn() {
  constexpr float DELAY = 0.5f;
  constexpr float SECONDS = 0.25f;
  Engine::Tween::MoveTo(&GetNode(), GetNode().LocalPosition() - _animateInOffset,
                        {.time = SECONDS, .delay = DELAY, .isLocal = true});
}

}  // namespace OrvikCore
