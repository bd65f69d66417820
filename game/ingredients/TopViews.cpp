/*
 * Gives each kind of pot ingredient its own sounds and its own way of appearing in the pot.
 * Splashing liquids hand over from one fade to the next, while the others show their look in a
 * single step. Static flags carry what is already in the pot to ingredients dragged later, which
 * choose their opacity by them.
 */
#include "game/ingredients/TopViews.h"

#include "framework/utils/Timers.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using OrvikCore::SoundManager;

namespace {

constexpr const char* POUR_LIQUID_SOUND = "Pour Liquid";
constexpr int SPLASH_FRAME = 0;
constexpr int SPREAD_FRAME = 1;

}  // namespace

void SpreadingTopView::PlayOpenSound() {
  PotIngredient::PlayOpenSound();
  SoundManager::instance->Play(POUR_LIQUID_SOUND);
}

// Three steps chained by fade callbacks: the splash fades in, FadeClone fades in the spread, and
// only then is the splash switched off, so the liquid never vanishes in between.
void SpreadingTopView::ShowBowlIngredient() {
  SetPotFrame(SPLASH_FRAME);
  bowlIngredient->SetActive(true);
  Fade(bowlIngredient, 1, {this, &SpreadingTopView::FadeClone});
}

void SpreadingTopView::FadeClone() {
  bowlIngredientClone = bowlIngredient->Clone(bowlIngredient->Parent());
  bowlIngredientClone->SetAsFirstSibling();
  Image& spread = *bowlIngredientClone->Get<Image>();
  spread.SetSprite(potFrames.at(SPREAD_FRAME));
  // The copy is taken from a fully faded-in splash, so it has to be made transparent before it can
  // fade in.
  spread.SetAlpha(0);
  Fade(bowlIngredientClone, 1, {this, &SpreadingTopView::DisableBowlIngredient});
}

void SodaTopView::OnFirstFrame() {
  SpreadingTopView::OnFirstFrame();
  isAdded = false;
}

void SodaTopView::FadeClone() {
  // Runs first because it creates the clone that the loop below must leave out.
  SpreadingTopView::FadeClone();
  isAdded = true;
  for (Node* look : bowlIngredient->Parent()->Children()) {
    if (look->IsActiveSelf() && look != bowlIngredient && look != bowlIngredientClone) Fade(look, SUNKEN_OPACITY);
  }
}

void MilkTopView::ShowBowlIngredient() {
  // Puts the splash over everything already in the pot; the spread still goes to the bottom.
  bowlIngredient->SetAsLastSibling();
  SpreadingTopView::ShowBowlIngredient();
}

void PouringTopView::PlayOpenSound() {
  PotIngredient::PlayOpenSound();
  SoundManager::instance->Play(POUR_LIQUID_SOUND);
}

void PouringTopView::CompleteAddToBowl() {
  // The base version is named explicitly, since a plain call would come back to this override and
  // set the timer again.
  OrvikCore::Utils::SetTimer(this, LINGER_TIME, [this] { PotIngredient::CompleteAddToBowl(); });
}

void ButterTopView::ShowBowlIngredient() {
  ShowOnTop();
  bowlIngredient->Get<Image>()->SetAlpha(1);
  isAdded = true;
  for (Node* look : bowlIngredient->Parent()->Children()) {
    // Sugar already in the pot sinks now; sugar dragged later reads `isAdded` instead. The name
    // must match the sugar's node.
    if (look->IsActiveSelf() && look->Name() == "sugar-in-pot") Fade(look, SUNKEN_OPACITY);
  }
}

void ChocolateTopView::ShowBowlIngredient() {
  ShowOnTop();
  image->SetEnabled(false);
  Fade(bowlIngredient, bowlIngredientFadeTo);
}

void SugarTopView::OnBeginDrag(const PointerEvent& event) {
  PotIngredient::OnBeginDrag(event);
  bowlIngredientFadeTo = ButterTopView::isAdded ? SUNKEN_OPACITY : 1;
}

void SugarTopView::PlayOpenSound() {
  PotIngredient::PlayOpenSound();
  SoundManager::instance->Play("Pour Flour");
}

void SugarTopView::ShowBowlIngredient() {
  ShowOnTop();
  Fade(bowlIngredient, bowlIngredientFadeTo);
}

void SaltTopView::Describe(Fields& fields) {
  PotIngredient::Describe(fields);
  fields.Operation("PlaySound", this, &SaltTopView::PlaySound);
}

void SaltTopView::OnCreate() {
  PotIngredient::OnCreate();
  IsAdded = false;
}

void SaltTopView::AddToBowl() {
  // Set before completion, so that whatever completion triggers already finds the salt added.
  IsAdded = true;
  CompleteAddToBowl();
}
