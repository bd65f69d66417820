// The fourth step: the sauce is ladled onto the dough, and cheese is grated over it.

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Effects.h"
#include "engine/render/Image.h"
#include "framework/utils/Screen.h"
#include "framework/utils/Timers.h"
#include "game/phase_two/Kitchen.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/phase_two/dough/Dough.h"
#include "game/phase_two/dough/Grater.h"
#include "game/phase_two/sauce/Ladle.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using OrvikCore::SoundManager;

namespace {

constexpr float DOUGH_BESIDE_POT_X = 300;
constexpr float LADLE_HIDDEN_Y = -900;
constexpr float CHEESE_THUMB_HIDDEN_Y = -1000;
/// Where the grater looks just like the cheese thumb, which stands in for it on the way in and out.
constexpr Vec2 GRATER_REST{251, -8.5f};
constexpr const char* CHEESE_THUMB = "Prep 04/cheese-thumb";

struct Zoom {
  float scale, y;
};

// The very wide case is asked first and so wins if a screen counts as both.
Zoom ZoomForScreen() {
  if (OrvikCore::Utils::IsVeryWideScreen()) return {1.25f, 80};
  return OrvikCore::Utils::IsWideScreen() ? Zoom{1.3f, 120} : Zoom{1.5f, 80};
}

}  // namespace

Routine PreparationPhaseTwoController::StartPrep4(float delay) {
  if (delay > 0) co_await Seconds(delay);
  currentPrepLevel = PrepLevel::Prep4;
  const NodeRef potBase = pot->Parent();
  // A base that was moved goes back to its place and to scale 1 before the pot is taken out of it.
  // The wait lets both tweens end first.
  if (isMovedPotBase) {
    Tween::MoveTo(potBase, potBaseOriginalPosition, {.ease = Ease::InOutSine, .isLocal = true});
    Tween::ScaleTo(potBase, Vec2(1), {.ease = Ease::Linear});
    co_await Seconds(1.01);
  }

  prep4->SetActive(true);
  TurnOffCooking();
  Kitchen::Silence(SoundManager::LOOPS_CHANNEL);
  // The pot has to change parents before the base is sent away, or it would leave with it.
  pot->SetParent(prep4);
  pot->SetSiblingIndex(2);
  pot->Get<Shadow>()->SetEnabled(true);
  SendAway(potBase, {-2000, 0});
  PlayLeavingSound();

  Tween::MoveFrom(ladle, Tween::Y(LADLE_HIDDEN_Y), {.delay = 0.5f, .ease = Ease::OutSine, .isLocal = true});
  // Shrinks what the dough and the pot catch while the ladle is in use. The dough's capsule is
  // multiplied by `LADLE_PRECISION` again in `OnFinishSouce`, or in `StartPrep5` if the sauce was
  // skipped. The two factors cancel out, so each must be applied exactly once.
  ScaleCatchArea(*dough, 1 / LADLE_PRECISION);
  ScaleCatchArea(*pot, 1 / LADLE_PRECISION);
  dough->SetParent(prep4);
  dough->SetAsFirstSibling();
  const Callback<> arrive{this, &PreparationPhaseTwoController::SkipAppear};
  Tween::MoveTo(dough, Tween::X(DOUGH_BESIDE_POT_X),
                {.delay = 0.5f, .ease = Ease::OutSine, .isLocal = true, .onComplete = arrive});
}

void PreparationPhaseTwoController::ScaleCatchArea(Node& prop, float factor) {
  auto* capsule = prop.Get<CapsuleCollider2D>();
  capsule->SetSize(capsule->Size() * factor);
}

// The check of the level drops a call that comes before or after this step, which would enlarge
// the dough's catch area once too often.
void PreparationPhaseTwoController::OnFinishSouce() {
  if (currentPrepLevel != PrepLevel::Prep4) return;
  ZoomDough(1.5f);
  ScaleCatchArea(*dough, LADLE_PRECISION);
  if (ladle) ladle->Get<Ladle>()->isEnabled = false;
  SendAway(pot, {-3000, 0});
  SendAway(ladle, {-3000, 0});
  PlayLeavingSound();

  if (cheese_thumb) {
    RaiseCheeseThumb();
  } else {
    // With no thumb to bring the grater in, a timer does it. It is kept in `_graterTimer` so that
    // `SkipSauceAndCheese` can stop it.
    _graterTimer = OrvikCore::Utils::SetTimer(this, 2, [this] { EnableGraterAndCheese(); });
  }
}

// The flag tells `StartPrep5` that the dough is already zoomed. `DoughScale` takes the final scale
// at once, while the dough itself reaches it only after the delay and the tween.
void PreparationPhaseTwoController::ZoomDough(float delay) {
  isZoomedDough = true;
  const Zoom zoom = ZoomForScreen();
  DoughScale = zoom.scale;
  Tween::ScaleTo(dough, Vec2(zoom.scale), {.delay = delay, .ease = Ease::Linear});
  Tween::MoveTo(dough, Vec2(0, zoom.y), {.delay = delay, .ease = Ease::OutSine, .isLocal = true});
}

void PreparationPhaseTwoController::RaiseCheeseThumb() {
  cheese_thumb->SetActive(true);
  Kitchen::DrawThemeOfRandomChef();
  Kitchen::ShowAtNativeSize(*cheese_thumb->Get<Image>(), Kitchen::Themed(CHEESE_THUMB));
  const Callback<> arrive{this, &PreparationPhaseTwoController::EnableGraterAndCheese};
  Tween::MoveFrom(cheese_thumb, Tween::Y(CHEESE_THUMB_HIDDEN_Y),
                  {.delay = 1, .ease = Ease::OutSine, .isLocal = true, .onComplete = arrive});
}

// Reached from the timer, from the thumb's arrival or from `SkipSauceAndCheese`. The grater is
// fitted to the theme before it is shown, and then the thumb it replaces is hidden.
void PreparationPhaseTwoController::EnableGraterAndCheese() {
  grater->Get<Grater>()->AdjustTransformsToCurrentTheme();
  grater->SetActive(true);
  Kitchen::ShowAtNativeSize(*cheese->GetInChildren<Image>(), Kitchen::Themed("Prep 04/cheese"));
  if (cheese_thumb) cheese_thumb->SetActive(false);
}

void PreparationPhaseTwoController::DisableGraterAndCheese() {
  grater->Destroy();
  if (!cheese_thumb) return;
  cheese_thumb->SetActive(true);
  Image& image = *cheese_thumb->Get<Image>();
  // The thumb has no picture yet if `RaiseCheeseThumb` was never called, as when the player skips
  // before the sauce is finished.
  if (!image.GetSprite()) Kitchen::ShowAtNativeSize(image, Kitchen::Themed(CHEESE_THUMB));
}

void PreparationPhaseTwoController::OnFinishCheese() {
  if (_isNextButtonReady) HideNextButton();
  grater->Get<Grater>()->SetInteractable(false);
  cheese->GetInChildren<Animation>()->SetEnabled(false);
  // The cheese is in place after 0.8 s and the grater after 1 s, so both are at rest when the
  // thumb takes their place.
  Tween::MoveTo(cheese->Child(0), Vec2(0), {.time = 0.3f, .delay = 0.5f, .ease = Ease::OutSine, .isLocal = true});
  const Callback<> arrive{this, &PreparationPhaseTwoController::OnMoveCheeseItemsToThumbPosition};
  Tween::MoveTo(grater, GRATER_REST,
                {.time = 0.5f, .delay = 0.5f, .ease = Ease::OutSine, .isLocal = true, .onComplete = arrive});
}

// Without a thumb there is nothing left to carry off, and the toppings start at once. Otherwise
// they wait until the thumb has sunk out of sight.
void PreparationPhaseTwoController::OnMoveCheeseItemsToThumbPosition() {
  DisableGraterAndCheese();
  if (!cheese_thumb) return StartPrep5();
  const auto goOn = [this] {
    StartPrep5();
    cheese_thumb->Destroy(0.1f);
  };
  Tween::MoveTo(cheese_thumb, Tween::Y(CHEESE_THUMB_HIDDEN_Y),
                {.ease = Ease::OutSine, .isLocal = true, .onComplete = {this, goOn}});
}

void PreparationPhaseTwoController::SkipSauceAndCheese() {
  HideNextButton();
  DestroyIfPresent(pot);
  DestroyIfPresent(ladle);

  // The grater may be on its way in. That arrival must not come after it has left again.
  _graterTimer.Stop();
  if (cheese_thumb) {
    Tween::Stop(cheese_thumb);
    // Stopping the tween leaves the thumb somewhere on its way. It has to lie at the grater's
    // rest, because `DisableGraterAndCheese` shows it there in the grater's stead.
    cheese_thumb->SetLocalPosition(GRATER_REST);
  }
  EnableGraterAndCheese();
  dough->Get<Dough>()->AddAllSuaceAndCheese();
}
