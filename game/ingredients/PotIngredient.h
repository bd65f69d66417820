#pragma once

#include "game/ingredients/Ingredient.h"
#include "game/state/IngredientType.h"

/// What goes into the sauce pot. The kinds are in TopViews.h.
class PotIngredient : public Ingredient {
 public:
  /// The pot should start to fry. The ingredient is gone by the time that is heard, so the scene keeps the time: it
  /// calls `PlayFryLoop` after `FRY_LOOP_DELAY`, unless the cooking step has ended by then.
  static inline Engine::Event<> OnStartFrying;
  static constexpr float FRY_LOOP_DELAY = 2.15f;

  static void PlayFryLoop();

  void Describe(Engine::Fields& fields) override;

 protected:
  /// The opacity of what lies under soda or melted butter.
  static constexpr float SUNKEN_OPACITY = 0.5f;

  explicit PotIngredient(IngredientType type) : _type(type) {}

  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void PlayOpenSound() override;
  /// The frame takes its native size.
  void SetFrame(int index) override;
  /// Whether the salt, which has no voice line, is left out of the count that numbers this one's line.
  virtual bool HasSaltCorrection() const { return true; }

  void SetPotFrame(int index);
  /// Shows its look over all else in the pot.
  void ShowOnTop();

  /// The pictures of its look in the pot.
  Frames potFrames;

 private:
  static constexpr int LAST_VOICE_NUMBER = 3;
  static constexpr float FRY_LOOP_VOLUME = 0.1f;

  std::string SilhouetteTag() const override { return ToString(_type); }
  int VoiceNumber() const;

  IngredientType _type;
};
