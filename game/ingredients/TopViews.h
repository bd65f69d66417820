#pragma once

#include "game/ingredients/PotIngredient.h"

// The kinds of pot ingredient. The static flags describe the pot of the current game, whose start clears them.

/// A liquid that splashes onto what is in the pot and then spreads beneath it. Its clip completes it.
class SpreadingTopView : public PotIngredient {
 protected:
  using PotIngredient::PotIngredient;

  void ShowBowlIngredient() override;
  virtual void FadeClone();

  /// The spread look, at the bottom of the pot.
  Engine::Ref<Engine::Node> bowlIngredientClone;

 private:
  void PlayOpenSound() override;
  void DisableBowlIngredient() { bowlIngredient->SetActive(false); }
};

/// Everything else in the pot sinks into it.
class SodaTopView final : public SpreadingTopView {
 public:
  static inline bool isAdded = false;

  SodaTopView() : SpreadingTopView(IngredientType::Soda) {}

 private:
  void OnFirstFrame() override;
  void FadeClone() override;
};

class MilkTopView final : public SpreadingTopView {
 public:
  MilkTopView() : SpreadingTopView(IngredientType::Milk) {}

 private:
  bool HasSaltCorrection() const override { return false; }
  void ShowBowlIngredient() override;
};

/// A liquid that goes on pouring for a moment after it shows in the pot.
class PouringTopView : public PotIngredient {
 protected:
  using PotIngredient::PotIngredient;

 private:
  static constexpr float LINGER_TIME = 0.5f;

  void PlayOpenSound() override;
  void CompleteAddToBowl() override;
};

class WaterTopView final : public PouringTopView {
 public:
  WaterTopView() : PouringTopView(IngredientType::Water) {}
};

class CreamTopView final : public PouringTopView {
 public:
  CreamTopView() : PouringTopView(IngredientType::Cream) {}
};

/// Melts in the pot, and the sugar sinks into it. Its clip completes it.
class ButterTopView final : public PotIngredient {
 public:
  static inline bool isAdded = false;

  ButterTopView() : PotIngredient(IngredientType::Butter) {}

 private:
  bool HasSaltCorrection() const override { return false; }
  void ShowBowlIngredient() override;
  void SetFrame(int index) override { Ingredient::SetFrame(index); }
};

/// Melts in the pot. Its clip completes it.
class ChocolateTopView final : public PotIngredient {
 public:
  ChocolateTopView() : PotIngredient(IngredientType::Chocolate) {}

 private:
  bool HasSaltCorrection() const override { return false; }
  void ShowBowlIngredient() override;
};

/// Its clip completes it.
class SugarTopView final : public PotIngredient {
 public:
  SugarTopView() : PotIngredient(IngredientType::Sugar) {}

 private:
  bool HasSaltCorrection() const override { return false; }
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void PlayOpenSound() override;
  void ShowBowlIngredient() override;
};

/// Has neither a look in the pot nor a voice line.
class SaltTopView final : public PotIngredient {
 public:
  static inline bool IsAdded = false;

  SaltTopView() : PotIngredient(IngredientType::Salt) {}

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void PlayOpenSound() override { PlaySound(); }
  void AddToBowl() override;
  void PlaySound() { Ingredient::PlayOpenSound(); }
};

/// An ingredient that just lies in the pot, half sunk when there is soda.
template <IngredientType TYPE>
class PlainTopView : public PotIngredient {
 public:
  PlainTopView() : PotIngredient(TYPE) {}

 private:
  void OnBeginDrag(const Engine::PointerEvent& event) override {
    PotIngredient::OnBeginDrag(event);
    bowlIngredientFadeTo = SodaTopView::isAdded ? SUNKEN_OPACITY : 1;
  }
};

class BananaTopView final : public PlainTopView<IngredientType::Banana> {};
class BeetTopView final : public PlainTopView<IngredientType::Beet> {};
class CabbageTopView final : public PlainTopView<IngredientType::Cabbage> {};
class ChiliTopView final : public PlainTopView<IngredientType::Chili> {};
class GarlicTopView final : public PlainTopView<IngredientType::Garlic> {};
class HoneyTopView final : public PlainTopView<IngredientType::Honey> {};
class MarshmallowTopView final : public PlainTopView<IngredientType::Marshmallow> {};
class OnionTopView final : public PlainTopView<IngredientType::Onion> {};
class PumpkinTopView final : public PlainTopView<IngredientType::Pumpkin> {};
class PurpleYamTopView final : public PlainTopView<IngredientType::PurpleYam> {};
class SpinachTopView final : public PlainTopView<IngredientType::Spinach> {};
class StrawberryTopView final : public PlainTopView<IngredientType::Strawberry> {};
class TomatoTopView final : public PlainTopView<IngredientType::Tomato> {};
class WhiteChocolateTopView final : public PlainTopView<IngredientType::WhiteChocolate> {};
class YamTopView final : public PlainTopView<IngredientType::Yam> {};
