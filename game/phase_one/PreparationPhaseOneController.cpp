/*
 * Runs the mixing scene from the first ingredient to the change of scene. Each added ingredient is
 * counted, and the last one swaps the tray for the whisk. From then on the whisk's stage events
 * step through `mixes`, moving the whisk into each new stage. Reaching the last stage starts the
 * ending, in which timers send the whisk off and load the next scene.
 */
#include "game/phase_one/PreparationPhaseOneController.h"

#include "engine/animation/Tween.h"
#include "framework/utils/Timers.h"
#include "game/ingredients/Ingredient.h"
#include "game/state/Navigation.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using namespace OrvikCore;

namespace {

constexpr float WHISK_IN_Y = -85;
constexpr float WHISK_OUT_Y = 1000;
/// When the bouncing whisk first hits the mixture.
constexpr float WHISK_LANDING_TIME = 0.37f;
constexpr float STAGE_FADE_TIME = 0.5f;
constexpr float HOME_SHRINK_TIME = 0.5f;
constexpr float WHISK_OUT_DELAY = 0.7f;
constexpr float NEXT_SCENE_DELAY = 2.8f;
constexpr float V_ICON_TIME = 3;

void MoveToNextScene() {
  ScreenLoader::instance->MoveToScene(Scenes::Active().BuildIndex() + 1, 0, ScreenTransition::None);
}

}  // namespace

void PreparationPhaseOneController::OnTapSkip() { MoveToNextScene(); }

void PreparationPhaseOneController::OnTapHome() { Game::SlideToHome(); }

void PreparationPhaseOneController::PopUpVIcon(Node* parent, Vec2 position, float speed) {
  SoundManager::instance->Play("SuccessV");
  Node* holder = Node::Create("vIconParent", parent);
  // Cancels the parent's scale: with a screen scale of 0.5 under a parent of world scale 2, the
  // holder gets 0.25 and appears at 0.5.
  holder->SetLocalScale(screen->Parent()->LocalScale().x / parent->WorldScale());
  vIcon->Instantiate(holder, position)->Get<Animator>()->SetSpeed(speed);
  // A faster animation is removed sooner: at speed 2 after 1.5 seconds.
  holder->Destroy(V_ICON_TIME / speed);
}

void PreparationPhaseOneController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("ingredients", ingredients);
  fields("item_whisk", item_whisk);
  fields("mixes", mixes);
  fields("screen", screen);
  fields("vIcon", vIcon);
  fields("playButtonAnimator", playButtonAnimator);
  fields("homeButton", homeButton);
  fields.Operation("OnTapSkip", this, &PreparationPhaseOneController::OnTapSkip);
  fields.Operation("OnTapHome", this, &PreparationPhaseOneController::OnTapHome);
}

void PreparationPhaseOneController::OnCreate() {
  // Subscribed here, ahead of the first frame that starts the game, so that no added ingredient
  // goes uncounted.
  Ingredient::OnAddIngredient.Subscribe(this, &PreparationPhaseOneController::OnAddIngredient);
  Whisk::OnChangeMixtureStage.Subscribe(this, &PreparationPhaseOneController::OnChangeMixtureStage);
}

void PreparationPhaseOneController::OnFirstFrame() { Ingredient::StartGamePlay(); }

void PreparationPhaseOneController::OnAddIngredient() {
  // Compares for equality, so the whisk is brought in just once, at the fourth ingredient.
  if (++ingredientsAddCount != NUMBER_OF_BOWL_INGREDIENTS) return;
  ingredients->Destroy();
  AnimateWhiskIn();
}

void PreparationPhaseOneController::AnimateWhiskIn() {
  // The whisk takes input only when its bounce has ended, so a drag cannot disturb its entrance.
  item_whisk->GetNode().SetActive(true);
  Tween::MoveTo(
      &item_whisk->GetNode(), Tween::Y(WHISK_IN_Y),
      {.ease = Ease::OutBounce, .isLocal = true, .onComplete = {this, [this] { item_whisk->SetInteractable(true); }}});
  Utils::SetTimer(this, WHISK_LANDING_TIME, [] { SoundManager::instance->Play("Pour Egg to Bowl Opt 2"); });
}

void PreparationPhaseOneController::OnChangeMixtureStage() {
  // The whisk can still be dragged for a moment after the last stage appears, and its events must
  // not step past the end of `mixes` or repeat the ending.
  if (IsAtLastMix()) return;
  // The old stage outlives this call by its fade time. The whisk has to move out below, or it
  // would be destroyed with it.
  mixes[currentMix]->Destroy(STAGE_FADE_TIME);
  Node* mix = mixes[++currentMix];

  // Shown first: the whisk would lose its finger under a hidden parent.
  mix->SetActive(true);
  // Runs before the whisk becomes a child, so the whisk itself is not faded.
  for (Node* layer : mix->Children()) Tween::FadeTo(layer, 1, {.time = STAGE_FADE_TIME, .ease = Ease::Linear});
  item_whisk->GetNode().SetParent(mix);
  item_whisk->GetNode().SetSiblingIndex(1);

  // With three mixes, the second stage event sets `currentMix` to 2 and ends the mixing.
  if (IsAtLastMix()) FinishMixing();
}

void PreparationPhaseOneController::FinishMixing() {
  item_whisk->DisableMixSound();
  playButtonAnimator->SetTrigger("Disappear");
  // Keeps the child from leaving for home while the move to the next scene is pending.
  homeButton->SetInteractable(false);
  Tween::ScaleTo(&homeButton->GetNode(), Vec2(0), {.time = HOME_SHRINK_TIME, .ease = Ease::OutElastic});
  PopUpVIcon(screen, screen->Position(), 1);
  // Both timers count from now, so the whisk starts to leave 2.1 seconds before the scene changes.
  Utils::SetTimer(this, WHISK_OUT_DELAY, [this] { AnimateWhiperOut(); });
  Utils::SetTimer(this, NEXT_SCENE_DELAY, MoveToNextScene);
}

void PreparationPhaseOneController::AnimateWhiperOut() {
  item_whisk->SetInteractable(false);
  Tween::MoveTo(&item_whisk->GetNode(), Tween::Y(WHISK_OUT_Y),
                {.ease = Ease::OutSine, .isLocal = true, .onComplete = {item_whisk.Get(), &Whisk::Destroy}});
}
