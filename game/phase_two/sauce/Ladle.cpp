/*
 * Carries sauce from pot to dough. While held, the ladle follows the pointer, and OnTriggerBegin
 * alternates between filling and pouring by means of isFillSouce. Either one starts the clip, and
 * halfway through it the pot or the dough is told to show its next part.
 */
#include "game/phase_two/sauce/Ladle.h"

#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "framework/utils/Timers.h"
#include "game/phase_two/Kitchen.h"
#include "game/phase_two/dough/Dough.h"
#include "game/phase_two/sauce/Pot.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using OrvikCore::SoundManager;
using OrvikCore::Utils::SetTimer;

namespace {

constexpr const char* CLIP = "ladle";

}  // namespace

void Ladle::AnimateSouce(bool fromStart) {
  isDoingAnimation = true;
  AnimationState& state = anim->State(CLIP);
  state.SetNormalizedTime(fromStart ? 0 : 1);
  anim->Play();
  // A quick hand pours before the dip has ended, and that end must not cut the pour short.
  _stopTimer.Stop();
  // The small margin lets the clip reach its end before it is stopped. Tilt does nothing
  // meanwhile, so a ladle still in the hand gets its held angle back here.
  _stopTimer = SetTimer(this, state.Length() + 0.02f, [this] {
    anim->Stop();
    isDoingAnimation = false;
    if (isTouched) Tween::RotateTo(&GetNode(), HELD_TILT, {.speed = 125, .ease = Ease::Linear, .isLocal = true});
  });
}

void Ladle::SetSuaceFrame(int index) {
  souce->SetSprite(Sprite::Load(Kitchen::Themed(fmt::format("Prep 04/ladle-suace-{:02}", index))));
}

void Ladle::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("souce", souce);
  fields.Operation("SetSuaceFrame", this, &Ladle::SetSuaceFrame);
}

void Ladle::OnUpdate() {
  if (isTouched && isEnabled && Input::IsPointerHeld()) Kitchen::Follow(GetNode(), Kitchen::PointerBeside(GetNode()));
}

void Ladle::OnPointerDown(const PointerEvent&) {
  isTouched = true;
  SoundManager::instance->Play("Pick From Bubble");
  Tilt(HELD_TILT);
}

void Ladle::OnPointerUp(const PointerEvent&) {
  isTouched = false;
  Tilt(0);
}

void Ladle::Tilt(float degrees) {
  // During a dip the clip has control, and a tween would compete with it.
  if (!isDoingAnimation) Tween::RotateTo(&GetNode(), degrees, {.time = 0.05f, .ease = Ease::Linear, .isLocal = true});
}

template <class Target>
void Ladle::AnimateNextPartHalfway(Ref<Target> target) {
  SetTimer(this, anim->State(CLIP).Length() / 2, [target] {
    // The target may have been destroyed during the wait.
    if (target) target->AnimateNextPart();
  });
}

void Ladle::OnTriggerBegin(Collider2D& other) {
  // A full ladle ignores the pot and an empty one ignores the dough, so touching the same one
  // twice has no effect.
  if (other.Tag() == Kitchen::POT_TAG && !isFillSouce) {
    isFillSouce = true;
    souce->GetNode().SetActive(true);
    SoundManager::instance->Play("Pick Up Pan", 0.5f);
    AnimateSouce(true);
    AnimateNextPartHalfway<Pot>(other.GetNode().Get<Pot>());
  } else if (other.Tag() == Kitchen::DOUGH_TAG && isFillSouce) {
    isFillSouce = false;
    SoundManager::instance->Play("Pour Sauce on Dough");
    AnimateSouce(false);
    AnimateNextPartHalfway<Dough>(other.GetNode().Get<Dough>());
  }
}
