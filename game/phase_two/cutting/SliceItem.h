#pragma once

#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/render/Image.h"
#include "engine/scene/Template.h"
#include "game/state/IngredientType.h"

class Knife;
class PreparationPhaseTwoController;

/// An ingredient on the cutting board, which falls apart slice by slice under the knife. Its node has an image and a
/// collider, and is the first child of a template in PhaseTwo/Cutting.
class SliceItem final : public Engine::Component {
 public:
  void Init(PreparationPhaseTwoController* controller, Engine::Image* boardStain);

  IngredientType MyIngredientType() const { return ingredientType; }
  /// For each slice, the lowest and the highest distance to the right of the item at which the knife cuts it.
  const std::vector<Engine::Vec2>& DistanceRangesToSlice() const { return diistanceRangesToSlice; }
  /// The next slice to be cut.
  int CurrentSlice() const { return _currentSlice; }

  void Describe(Engine::Fields& fields) override;

 private:
  /// The least time between two slices.
  static constexpr float SLICE_TIME = 1.31f;
  /// The knife takes this long to come down.
  static constexpr float EFFECT_DELAY = 0.3f;
  static constexpr float STAIN_PER_SLICE = 12.f / 255;

  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnTriggerStay(Engine::Collider2D& other) override;

  bool IsInReach(const Knife& knife) const;
  void Cut(Knife& knife);
  void Splash(float x);
  void ShowSlice(int slice);
  void ShowPiece(int piece);

  /// What is left of the item after each slice. After an empty one, the rest is the next piece.
  std::vector<Engine::SpritePtr> sliceSprites;
  std::vector<Engine::Ref<Engine::Node>> slices;
  IngredientType ingredientType = IngredientType::Chili;
  std::vector<Engine::Vec2> diistanceRangesToSlice;
  Engine::Gradient splashGradient;

  Engine::Ref<Engine::Image> stain;
  Engine::Ref<PreparationPhaseTwoController> preparationPhaseTwoController;
  Engine::TemplatePtr splashParticlesPrefab;
  int _currentSlice = 0;
  bool sliceFinished = false;
  float timeUntilNextSlice = SLICE_TIME;
};
