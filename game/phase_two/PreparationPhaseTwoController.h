#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/state/CharacterKind.h"
#include "game/state/IngredientType.h"

namespace Engine {
class Animator;
class Image;
class ScrollRect;
}  // namespace Engine

class ShapeSelectionPanel;

/// Runs the scene in which the dough becomes a pizza. A step ends when one of its props reports that the child has
/// finished, or when the next button skips the rest of it. Each step has its own file in steps/.
class PreparationPhaseTwoController final : public Engine::Component {
 public:
  enum class PrepLevel { Prep2, Prep3Cutting, Prep3Cooking, Prep4, Prep5, prepOven };

  /// What one theme offers on one toppings panel.
  struct PanelThemeParams {
    void Describe(Engine::Fields& fields);

    CharacterKind characterKind = CharacterKind::Sweet;
    int thumbnailsCount = 0;
    /// How many pictures each topping has. Those beyond the list have one.
    std::vector<int> itemsAmount;
    float itemScale = 1;
  };

  struct PanelParams {
    void Describe(Engine::Fields& fields);

    int spaceingX = 0;
    /// {0} is the theme.
    std::string thumbsAtlasPath;
    /// {0} is the item number and {1} the theme.
    std::string thumbsNamesPrefix;
    Engine::TemplatePtr addingItem;
    std::vector<PanelThemeParams> panelThemeParams;
  };

  /// How many ingredients are in the pot.
  static inline int IngredientsAddCount = 0;
  /// The toppings panel on show: the vegetables first, then the main toppings.
  static inline int PanelIndex = 0;
  /// The scale of the dough once it is zoomed for cheese and toppings.
  static inline float DoughScale = 1.5f;

  PrepLevel CurrentPrepLevel() const { return currentPrepLevel; }
  /// The item of this type has been cut through.
  void FinishSlice(IngredientType type);

  void Describe(Engine::Fields& fields) override;

 private:
  using NodeRef = Engine::Ref<Engine::Node>;

  /// Where the toppings of one theme come from.
  struct ThemeToppings {
    explicit operator bool() const { return atlas && params; }

    int theme = 0;
    Engine::AtlasPtr atlas;
    const PanelThemeParams* params = nullptr;
  };

  /// Props wait this long before they leave, and are gone this long after they were sent away.
  static constexpr float LEAVE_DELAY = 0.5f;
  static constexpr float LEAVE_TIME = 1.5f;
  /// The catch areas of pot and dough shrink by this while the ladle is out, so that it has to go well over them.
  static constexpr float LADLE_PRECISION = 4;

  static void MoveAway(Engine::Node* prop, Engine::Vec2 offset);
  static void SendAway(Engine::Node* prop, Engine::Vec2 offset);
  static void PlayLeavingSound();
  static void DestroyIfPresent(Engine::Node* prop);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  Engine::Routine StartUp();
  void InitWithChosenShape();
  void InstantiateDough();
  void InstantiateCharacterPrefabs();

  void OnTapNextButton();
  void OnTapHome();
  void ShowNextButton(const std::string& trigger);
  void HideNextButton();
  void SkipAppear() { ShowNextButton("SkipAppear"); }
  void PlayAppear() { ShowNextButton("NextAppear"); }

  // steps/Rolling.cpp
  Engine::Routine LandDough();
  void OnFinishDough();
  Engine::Routine BringCuttingBoard();

  // steps/Cutting.cpp
  void InstantiateSliceItem(IngredientType type);
  void StartPrep3();
  void MoveKnifeToCuttingPosition();
  void MoveToCuttingBoard(Engine::Node* item);
  static void PrepareSliceItemToCut(Engine::Node& item);
  Engine::Node* SliceItemAfter(IngredientType type) const;
  void SkipCutting();

  // steps/Cooking.cpp
  void InstantiatePotIngredient(IngredientType type, CharacterKind theme);
  void ZoomToCooking();
  void StartCooking();
  void TurnOnCooking();
  void TurnOffCooking();
  void OnStartFrying();
  void OnAddIngredient();
  void StartStirring();
  void ShowMixture(size_t index);
  void AnimateWoodSpoonIn();
  void OnChangeMixtureStage();
  void AnimateWoodSpoonOut();
  void SkipCooking();

  // steps/SauceAndCheese.cpp
  Engine::Routine StartPrep4(float delay);
  static void ScaleCatchArea(Engine::Node& prop, float factor);
  void OnFinishSouce();
  void ZoomDough(float delay);
  void RaiseCheeseThumb();
  void EnableGraterAndCheese();
  void DisableGraterAndCheese();
  void OnFinishCheese();
  void OnMoveCheeseItemsToThumbPosition();
  void SkipSauceAndCheese();

  // steps/ToppingPanels.cpp
  void StartPrep5();
  bool IsLastPanel() const { return PanelIndex + 1 >= std::ssize(panelParams); }
  Engine::Routine PreparePanel();
  Engine::Routine SmoothScrollToStart(Engine::Ref<Engine::ScrollRect> list);
  void BuildPanel(int panelIndex);
  void BuildRandomPanel(const PanelParams& panel);
  static ThemeToppings FindToppings(const PanelParams& panel, int theme);
  void AddThumbnail(const PanelParams& panel, const ThemeToppings& toppings, int itemNumber, int chefIndex);
  void CreateScrollerItem(const Engine::SpritePtr& sprite, const Engine::AtlasPtr& atlas, int itemNumber,
                          const Engine::TemplatePtr& itemUserPrefab, float itemScale, int itemsAmount, int chefIndex);
  void DisableHomeButton();
  void FinishPanel();

  // steps/Oven.cpp
  Engine::Routine StartPrepOven();
  void FixToppings();
  Engine::Routine BakeAnimation();
  Engine::Routine PickUpPizza();
  Engine::Routine SlideIntoOven();
  Engine::Routine SlideOutOfOven();

  // Set by the scene.
  NodeRef screen, prep2, prep3Cutting, prep3Cooking, prep4, prep5, prepOven;
  NodeRef roller, dust, knife, cuttingBoard;
  Engine::Ref<Engine::Image> stain;
  NodeRef pot, pot_ingredients, cookingBase, bubbles, mixture, woodSpoon;
  NodeRef ladle, grater, cheese, cheese_thumb;
  Engine::Ref<Engine::ScrollRect> scroller;
  Engine::TemplatePtr firstItemPrefab;
  std::vector<PanelParams> panelParams;
  /// Each frame of its glide, the list moves by this over the width of its content.
  float snapScrollRelativeSpeed = 0.35f;
  NodeRef pizza_pad, pizza_oven, smoke;
  Engine::Ref<Engine::Animator> playButtonAnimator;
  NodeRef homeButton;
  Engine::Ref<ShapeSelectionPanel> shapeSelectionPanel;

  PrepLevel currentPrepLevel = PrepLevel::Prep2;
  /// The next button can still be hit while it shrinks away, when a tap would skip a step that has not begun.
  bool _isNextButtonReady = false;
  NodeRef dough;
  std::vector<IngredientType> sliceItemsIngredientTypes;
  std::map<IngredientType, NodeRef> sliceItems, thumbs;
  std::vector<NodeRef> potIngredients;
  std::array<Engine::SpritePtr, 7> mixes;
  size_t mixIndex = 1;
  bool isMovedPotBase = false;
  Engine::Vec2 potBaseOriginalPosition{0};
  bool isZoomedDough = false;
  Engine::RoutineHandle _graterTimer;
  bool stopScroll = false;
};
