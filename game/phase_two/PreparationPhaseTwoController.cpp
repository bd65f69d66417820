/*
 * Starts the scene and passes each tap on the next button to the step that is running. The first
 * frame starts StartUp, which waits for a shape where the theme has them, builds dough, pot
 * ingredients and slice items, and then lands the dough. From there currentPrepLevel tells what a
 * tap skips, while the props report their own progress through the events subscribed to in
 * OnCreate. Taps count only while _isNextButtonReady is set.
 */
#include "game/phase_two/PreparationPhaseTwoController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/utils/Resources.h"
#include "game/ingredients/TopViews.h"
#include "game/phase_two/Kitchen.h"
#include "game/phase_two/PhaseTwoInfo.h"
#include "game/phase_two/ShapeSelectionPanel.h"
#include "game/phase_two/dough/Dough.h"
#include "game/phase_two/dough/Grater.h"
#include "game/phase_two/dough/Roller.h"
#include "game/phase_two/sauce/WoodSpoon.h"
#include "game/state/GameData.h"
#include "game/state/GameUtils.h"
#include "game/state/Navigation.h"
#include "shell/sound/SoundManager.h"
#include "shell/toolkit/parts/CanvasGroupTween.h"

using namespace Engine;
using OrvikCore::SoundManager;

void PreparationPhaseTwoController::PanelThemeParams::Describe(Fields& fields) {
  fields("characterKind", characterKind);
  fields("thumbnailsCount", thumbnailsCount);
  fields("itemsAmount", itemsAmount);
  fields("itemScale", itemScale);
}

void PreparationPhaseTwoController::PanelParams::Describe(Fields& fields) {
  fields("spaceingX", spaceingX);
  fields("thumbsAtlasPath", thumbsAtlasPath);
  fields("thumbsNamesPrefix", thumbsNamesPrefix);
  fields("addingItem", addingItem);
  fields("panelThemeParams", panelThemeParams);
}

// The two operations at the end make private handlers reachable by name, so renaming a method here
// does not change what it is called by.
void PreparationPhaseTwoController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("screen", screen);
  fields("prep2", prep2);
  fields("prep3Cutting", prep3Cutting);
  fields("prep3Cooking", prep3Cooking);
  fields("prep4", prep4);
  fields("prep5", prep5);
  fields("prepOven", prepOven);
  fields("roller", roller);
  fields("dust", dust);
  fields("knife", knife);
  fields("cuttingBoard", cuttingBoard);
  fields("stain", stain);
  fields("pot", pot);
  fields("pot_ingredients", pot_ingredients);
  fields("cookingBase", cookingBase);
  fields("bubbles", bubbles);
  fields("mixture", mixture);
  fields("woodSpoon", woodSpoon);
  fields("ladle", ladle);
  fields("grater", grater);
  fields("cheese", cheese);
  fields("cheese_thumb", cheese_thumb);
  fields("scroller", scroller);
  fields("firstItemPrefab", firstItemPrefab);
  fields("panelParams", panelParams);
  fields("snapScrollRelativeSpeed", snapScrollRelativeSpeed);
  fields("pizza_pad", pizza_pad);
  fields("pizza_oven", pizza_oven);
  fields("smoke", smoke);
  fields("playButtonAnimator", playButtonAnimator);
  fields("homeButton", homeButton);
  fields("shapeSelectionPanel", shapeSelectionPanel);
  fields.Operation("OnTapNextButton", this, &PreparationPhaseTwoController::OnTapNextButton);
  fields.Operation("OnTapHome", this, &PreparationPhaseTwoController::OnTapHome);
}

// The time depends on the way, as the tween has a speed and no duration. An offset of 3500 takes
// one second after the delay of 0.5, which is just LEAVE_TIME; a prop sent farther by SendAway is
// destroyed on its way.
void PreparationPhaseTwoController::MoveAway(Node* prop, Vec2 offset) {
  Tween::MoveBy(prop, offset, {.speed = 3500, .delay = LEAVE_DELAY, .ease = Ease::InBack});
}

// Accepts a null prop, unlike MoveAway. The node lives on until LEAVE_TIME is over, so it can
// still be found while it moves.
void PreparationPhaseTwoController::SendAway(Node* prop, Vec2 offset) {
  if (!prop) return;
  MoveAway(prop, offset);
  prop->Destroy(LEAVE_TIME);
}

// Waits as long as MoveAway does, so that the sound starts with the movement.
void PreparationPhaseTwoController::PlayLeavingSound() {
  SoundManager::instance->PlayDelayed(Kitchen::LEAVING_SOUND, LEAVE_DELAY);
}

void PreparationPhaseTwoController::DestroyIfPresent(Node* prop) {
  if (prop) prop->Destroy();
}

// The events belong to the classes and not to single objects, so it does not matter that the dough
// is only made later, in StartUp.
void PreparationPhaseTwoController::OnCreate() {
  WoodSpoon::OnChangeMixtureStage.Subscribe(this, &PreparationPhaseTwoController::OnChangeMixtureStage);
  Ingredient::OnAddIngredient.Subscribe(this, &PreparationPhaseTwoController::OnAddIngredient);
  PotIngredient::OnStartFrying.Subscribe(this, &PreparationPhaseTwoController::OnStartFrying);
  Dough::OnFinishDough.Subscribe(this, &PreparationPhaseTwoController::OnFinishDough);
  Dough::OnFinishCheese.Subscribe(this, &PreparationPhaseTwoController::OnFinishCheese);
  Dough::OnFinishSouce.Subscribe(this, &PreparationPhaseTwoController::OnFinishSouce);
}

void PreparationPhaseTwoController::OnFirstFrame() { StartRoutine(StartUp()); }

void PreparationPhaseTwoController::OnDestroy() {
  // However the scene is left, its pot must not go on frying.
  Kitchen::Silence(SoundManager::LOOPS_CHANNEL);
}

// The shape must be settled before InitWithChosenShape, because the dough is loaded by its name.
// The routine sleeps until the panel reports a choice.
Routine PreparationPhaseTwoController::StartUp() {
  if (CharacterKindExtensionMethods::HasShapes(GameData::Character())) {
    shapeSelectionPanel->Show();
    co_await Until([this] { return shapeSelectionPanel->DidChooseShape(); });
  } else {
    // Written even without a choice, so that the dough is not made from whatever shape was set
    // before.
    GameData::CurrentShapeType = ShapeType::Circle;
  }
  InitWithChosenShape();
  AnimationUtils::AnimateFade(*screen->Get<CanvasGroupTween>(), 0, 1, 0, 0.3f);

  Ingredient::StartGamePlay();
  // These counters and flags are static and outlive the scene, so a second pizza would otherwise
  // start with the ingredients of the first.
  IngredientsAddCount = 0;
  SodaTopView::isAdded = ButterTopView::isAdded = SaltTopView::IsAdded = false;

  // Without a dough the button stays unready, which keeps OnTapNextButton from reaching for it in
  // Prep2.
  if (!dough) co_return;
  // Set directly and not through ShowNextButton, so the animator gets no trigger. Taps count from
  // here on, even while the dough is landing.
  _isNextButtonReady = true;
  co_await LandDough();
}

// The theme is drawn first because the mixes and the props are looked up by it. PanelIndex is
// static and has to go back to the first panel.
void PreparationPhaseTwoController::InitWithChosenShape() {
  PanelIndex = 0;
  Kitchen::DrawThemeOfRandomChef();
  for (size_t i = 0; i < mixes.size(); ++i) {
    // File numbers start at one and have two digits: mixes[0] comes from mix01 and mixes[6] from
    // mix07.
    mixes[i] = OrvikCore::Utils::LoadFromResources<Sprite>(Kitchen::Themed(fmt::format("Prep 03/mix{:02}", i + 1)));
  }
  InstantiateDough();
  InstantiateCharacterPrefabs();
  // Comes after the props are made, so that no sibling added by them follows the knife.
  knife->SetAsLastSibling();
}

// If the template cannot be made, dough stays empty and neither the roller nor the grater is
// linked. StartUp checks for this.
void PreparationPhaseTwoController::InstantiateDough() {
  const std::string path = "DoughShapes/Dough_" + ToString(GameData::CurrentShapeType);
  Dough* made = nullptr;
  if (!Game::Utils::TryInstantiateFromResources<Dough>(path, prep2, made)) return;
  dough = &made->GetNode();
  made->SetRoller(roller->Get<Roller>());
  grater->Get<Grater>()->SetDough(made);
}

void PreparationPhaseTwoController::InstantiateCharacterPrefabs() {
  const auto theme = static_cast<CharacterKind>(GameData::PhaseTwoTheme());
  // Moves only nodes whose type has a position; the others stay where they were made. That covers
  // the single slice item, which has none. It walks the nodes already in the map, so it must run
  // after they are instantiated.
  const auto place = [](const std::map<IngredientType, NodeRef>& nodes, const PhaseTwoInfo::Positions& positions) {
    for (const auto& [type, node] : nodes) {
      if (positions.contains(type)) node->SetLocalPosition(positions.at(type));
    }
  };

  for (const IngredientType type : PhaseTwoInfo::GetIngredients(theme)) InstantiatePotIngredient(type, theme);
  place(thumbs, PhaseTwoInfo::GetThumbsPositions(theme));

  sliceItemsIngredientTypes = PhaseTwoInfo::GetSliceItemIngredientTypes(theme);
  for (const IngredientType type : sliceItemsIngredientTypes) InstantiateSliceItem(type);
  place(sliceItems, PhaseTwoInfo::GetSliceItemPositions(theme));
}

// Prep2 does not end here at once: the dough is only told to go to its last stage. In Prep5 a tap
// finishes the panel on show, and there may be more of them. The oven cannot be skipped.
void PreparationPhaseTwoController::OnTapNextButton() {
  if (!_isNextButtonReady) return;
  switch (currentPrepLevel) {
    case PrepLevel::Prep2: dough->Get<Dough>()->SetLastDoughStage(); break;
    case PrepLevel::Prep3Cutting: SkipCutting(); break;
    case PrepLevel::Prep3Cooking: SkipCooking(); break;
    case PrepLevel::Prep4: SkipSauceAndCheese(); break;
    case PrepLevel::Prep5: FinishPanel(); break;
    case PrepLevel::prepOven: break;
  }
}

void PreparationPhaseTwoController::OnTapHome() { Game::SlideToHome(); }

// The flag is set together with the trigger, so a tap counts before the button has fully appeared.
void PreparationPhaseTwoController::ShowNextButton(const std::string& trigger) {
  _isNextButtonReady = true;
  playButtonAnimator->SetTrigger(trigger);
}

void PreparationPhaseTwoController::HideNextButton() {
  _isNextButtonReady = false;
  playButtonAnimator->SetTrigger("Disappear");
}
