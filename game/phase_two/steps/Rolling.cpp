// The first step: the dough lands on the table and is rolled out.

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Effects.h"
#include "framework/utils/Timers.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/phase_two/dough/Roller.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;

Routine PreparationPhaseTwoController::LandDough() {
  // An OutBounce curve first touches its end value after 1/2.75 of its time. For the 2 s tween
  // below that is about 0.73 s, and the sound must fall on that moment; change both together.
  constexpr float FIRST_BOUNCE = 0.73f;
  Tween::ScaleFrom(dough, dough->LocalScale() * 3.f, {.time = 2, .ease = Ease::OutBounce});
  OrvikCore::Utils::SetTimer(this, FIRST_BOUNCE,
                             [] { OrvikCore::SoundManager::instance->Play("Dough Drops on Surface Opt 1"); });
  co_await Seconds(0.5);
  dough->Get<Shadow>()->SetEnabled(true);
  dough->SetAsFirstSibling();
  dust->SetActive(true);
  dust->Destroy(3);
}

void PreparationPhaseTwoController::OnFinishDough() {
  HideNextButton();
  MoveAway(roller, {0, -2000});
  roller->Destroy(2);
  // It waits beyond the right edge until the sauce is ready.
  MoveAway(dough, {2000, 0});
  PlayLeavingSound();
  StartRoutine(BringCuttingBoard());
}

Routine PreparationPhaseTwoController::BringCuttingBoard() {
  // `OnFinishDough` destroys the roller after 2 s, and it is still used right after this wait, so
  // `LEAVE_DELAY` has to stay below that.
  co_await Seconds(LEAVE_DELAY);
  roller->Get<Animator>()->SetEnabled(false);
  roller->Get<Roller>()->SetInteractable(false);
  co_await Seconds(1.01);
  prep3Cutting->SetActive(true);
  // `StartPrep3` hangs on the end of this slide, so the cutting cannot begin while the board is
  // still moving.
  Tween::MoveFrom(prep3Cutting, Tween::X(-screen->Size().x),
                  {.time = 0.5f, .isLocal = true, .onComplete = {this, &PreparationPhaseTwoController::StartPrep3}});
}
