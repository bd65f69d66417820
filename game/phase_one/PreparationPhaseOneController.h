#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "game/phase_one/Whisk.h"

/// Makes the dough: the child tips the ingredients into the bowl and whisks them through the stages of the mixture.
class PreparationPhaseOneController final : public Engine::Component {
 public:
  static constexpr int NUMBER_OF_BOWL_INGREDIENTS = 4;

  void OnTapSkip();
  void OnTapHome();
  /// Shows the check mark at a world position, at its authored size whatever the scale of `parent`.
  void PopUpVIcon(Engine::Node* parent, Engine::Vec2 position, float speed);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void OnAddIngredient();
  void AnimateWhiskIn();
  void OnChangeMixtureStage();
  bool IsAtLastMix() const { return currentMix + 1 >= std::ssize(mixes); }
  void FinishMixing();
  void AnimateWhiperOut();

  int ingredientsAddCount = 0;
  int currentMix = 0;

  /// The tray of the ingredients and their silhouettes.
  Engine::Ref<Engine::Node> ingredients;
  Engine::Ref<Whisk> item_whisk;
  /// The whisk stands between the first two children of each stage.
  std::vector<Engine::Ref<Engine::Node>> mixes;
  Engine::Ref<Engine::Node> screen;
  Engine::TemplatePtr vIcon;
  Engine::Ref<Engine::Animator> playButtonAnimator;
  Engine::Ref<Engine::Button> homeButton;
};
