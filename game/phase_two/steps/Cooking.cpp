// The third step: the ingredients go into the pot and are stirred into a sauce.

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "framework/utils/Screen.h"
#include "framework/utils/Timers.h"
#include "game/ingredients/TopViews.h"
#include "game/phase_two/PhaseTwoInfo.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/phase_two/cutting/Knife.h"
#include "game/phase_two/sauce/CookingBase.h"
#include "game/phase_two/sauce/WoodSpoon.h"
#include "game/state/GameUtils.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using Game::Utils::TryInstantiateFromResources;
using OrvikCore::SoundManager;
using OrvikCore::Utils::SetTimer;

namespace {

constexpr Vec2 SPOON_IN_POT{112.534f, 83.2752f};
constexpr Vec2 SPOON_GONE{188, -1170};
constexpr const char* STOVE_SWITCH_SOUND = "SnapFromScroll";

// The very wide case is tested first, so it gets 1 even if such a screen also counts as wide.
float StirringScale() {
  if (OrvikCore::Utils::IsVeryWideScreen()) return 1;
  return OrvikCore::Utils::IsWideScreen() ? 1.1f : 1.25f;
}

}  // namespace

// Sets up one ingredient: its look inside the pot if the type has one, the silhouette, and the
// thumb that links the two through Init.
void PreparationPhaseTwoController::InstantiatePotIngredient(IngredientType type, CharacterKind theme) {
  using namespace PotIngredientTypeExtensions;
  const std::string stem = ResourceStem(type);

  // Stays null for types without a look of their own in the pot, and is passed on to the thumb
  // like that.
  Node* inPot = nullptr;
  if (HasInPotPrefab(type)) {
    const std::string path = "PhaseTwo/IngredientsInPot/" + stem + "-inPot" + GetPrefabNameAddition(type, theme);
    if (TryInstantiateFromResources<Node>(path, pot_ingredients, inPot)) potIngredients.emplace_back(inPot);
  }

  // A thumb without a silhouette could never be added, and the step would wait for it for ever.
  Node* silhouette = nullptr;
  Ingredient* thumb = nullptr;
  const std::string silhouettePath = "PhaseTwo/IngredientsSilhouettes/" + stem + "-silhouette";
  const std::string thumbPath = "PhaseTwo/IngredientsThumbs/" + stem + "-thumb";
  if (!TryInstantiateFromResources<Node>(silhouettePath, prep3Cooking, silhouette)) return;
  if (!TryInstantiateFromResources<Ingredient>(thumbPath, prep3Cooking, thumb)) return;
  thumb->Init(silhouette, inPot);
  // Registered last, after every early return, because OnAddIngredient waits for exactly as many
  // additions as there are entries here.
  thumbs[type] = &thumb->GetNode();
}

// Clears the cutting table and brings in the stove. The wait of 1.51 seconds, the slide of 0.5 and
// the delay of 1.5 in StartCooking add up to about 3.5 seconds before the stove goes on.
void PreparationPhaseTwoController::ZoomToCooking() {
  currentPrepLevel = PrepLevel::Prep3Cooking;
  knife->Get<Knife>()->isEnabled = false;
  SendAway(cuttingBoard, {0, -2000});
  SendAway(knife, {0, -2000});
  PlayLeavingSound();
  SetTimer(this, 1.51f, [this] {
    prep3Cooking->SetActive(true);
    Tween::MoveTo(prep3Cooking, Tween::X(0),
                  {.time = 0.5f, .isLocal = true, .onComplete = {this, &PreparationPhaseTwoController::StartCooking}});
  });
}

void PreparationPhaseTwoController::StartCooking() {
  SkipAppear();
  SetTimer(this, 1.5f, [this] {
    // The step may have been skipped during the delay, and the stove must not come on after that.
    if (currentPrepLevel == PrepLevel::Prep3Cooking) TurnOnCooking();
  });
}

void PreparationPhaseTwoController::TurnOnCooking() {
  SoundManager::instance->Play(STOVE_SWITCH_SOUND);
  if (cookingBase) cookingBase->Get<CookingBase>()->TurnOnCooking();
}

void PreparationPhaseTwoController::TurnOffCooking() {
  if (bubbles) bubbles->SetActive(false);
  SoundManager::instance->Play(STOVE_SWITCH_SOUND);
  if (cookingBase) cookingBase->Get<CookingBase>()->TurnOffCooking();
}

void PreparationPhaseTwoController::OnStartFrying() {
  SetTimer(this, PotIngredient::FRY_LOOP_DELAY, [this] {
    // The same check as for the stove: a loop started after the step had ended would play on into
    // the next one.
    if (currentPrepLevel == PrepLevel::Prep3Cooking) PotIngredient::PlayFryLoop();
  });
}

void PreparationPhaseTwoController::OnAddIngredient() {
  if (currentPrepLevel != PrepLevel::Prep3Cooking) return;
  ++IngredientsAddCount;
  // Salt alone does not make the pot bubble. The second ingredient does, as the count is then 2.
  const bool isOnlySalt = IngredientsAddCount == 1 && SaltTopView::IsAdded;
  if (!isOnlySalt) bubbles->SetActive(true);
  // The count goes up by one per ingredient, so with five thumbs this holds at the fifth addition
  // only.
  if (IngredientsAddCount == std::ssize(thumbs)) StartStirring();
}

void PreparationPhaseTwoController::StartStirring() {
  // The first mixture takes the place of the separate ingredients, whose parent node is destroyed
  // next.
  ShowMixture(0);
  pot_ingredients->Destroy();
  woodSpoon->SetActive(true);

  Node* potBase = pot->Parent();
  isMovedPotBase = true;
  // Has to be read before the tween below starts to move the pot.
  potBaseOriginalPosition = potBase->LocalPosition();
  Tween::MoveTo(potBase, Vec2(0), {.ease = Ease::InOutSine, .isLocal = true});
  Tween::ScaleTo(potBase, Vec2(StirringScale()), {.ease = Ease::Linear});
  SetTimer(this, 1, [this] { AnimateWoodSpoonIn(); });
}

void PreparationPhaseTwoController::ShowMixture(size_t index) {
  mixture->SetActive(true);
  // The index is not checked, so callers must keep it below mixes.size().
  mixture->Get<Image>()->SetSprite(mixes[index]);
}

void PreparationPhaseTwoController::AnimateWoodSpoonIn() {
  // This runs from a one-second timer, and SkipCooking may have destroyed the spoon by then.
  if (!woodSpoon) return;
  SoundManager::instance->Play("Sauce Stir Sound", 2);
  auto* spoon = woodSpoon->Get<WoodSpoon>();
  // The spoon takes drags only once it has landed; until then OnDrag returns early and cannot pull
  // against the tween.
  const Callback<> enable{spoon, [spoon] { spoon->SetInteractable(true); }};
  Tween::MoveTo(woodSpoon, SPOON_IN_POT,
                {.time = 1.5f, .ease = Ease::OutBounce, .isLocal = true, .onComplete = enable});
}

void PreparationPhaseTwoController::OnChangeMixtureStage() {
  // A second finger may have skipped the step earlier in this frame.
  if (currentPrepLevel != PrepLevel::Prep3Cooking) return;
  // Shows the picture at mixIndex and moves on. With three pictures, the event that finds mixIndex
  // at 3 has none left to show and ends the step.
  if (mixIndex < mixes.size()) return ShowMixture(mixIndex++);
  HideNextButton();
  AnimateWoodSpoonOut();
  StartRoutine(StartPrep4(0));
}

void PreparationPhaseTwoController::AnimateWoodSpoonOut() {
  auto* spoon = woodSpoon->Get<WoodSpoon>();
  // Besides refusing further drags, this silences the stirring and changes the spoon's picture
  // back.
  spoon->SetInteractable(false);
  // Stirring left the spoon at the angle of its last swing.
  woodSpoon->SetLocalRotation(0);
  Tween::MoveTo(woodSpoon, SPOON_GONE,
                {.ease = Ease::OutSine, .isLocal = true, .onComplete = {spoon, &WoodSpoon::Destroy}});
}

// Can be called at any point of the step, so what it removes may already be gone, such as
// pot_ingredients once stirring has begun. It ends as normal stirring does, with the last mixture
// showing and StartPrep4 running.
void PreparationPhaseTwoController::SkipCooking() {
  for (const NodeRef& look : potIngredients) DestroyIfPresent(look);
  potIngredients.clear();
  for (const auto& [type, thumb] : thumbs) DestroyIfPresent(thumb);
  thumbs.clear();
  DestroyIfPresent(woodSpoon);
  DestroyIfPresent(pot_ingredients);
  // Needs at least one mixture, since the index is taken from the end of the list.
  ShowMixture(mixes.size() - 1);
  HideNextButton();
  StartRoutine(StartPrep4(0));
}
