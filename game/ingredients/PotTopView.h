#pragma once

#include "game/ingredients/Ingredient.h"

/// A whole pot of sauce as an ingredient. Its clip drains it through the chosen chef's sauce pictures.
class PotTopView final : public Ingredient {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  std::string SilhouetteTag() const override { return "Pot"; }
  void SetSouceFrame(int index);

  Engine::Ref<Engine::Image> souceImage;
};
