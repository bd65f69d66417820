#pragma once

#include "engine/animation/ParticleSystem.h"
#include "game/ingredients/Ingredient.h"

// What goes into the mixing bowl.

class Flour final : public Ingredient {
  std::string SilhouetteTag() const override { return "Flour"; }
};

class Milk final : public Ingredient {
  std::string SilhouetteTag() const override { return "Milk"; }
};

class Oil final : public Ingredient {
  std::string SilhouetteTag() const override { return "Oil"; }
};

/// The shaker. Its grains stand outside it, so that the last of them fall after it has gone.
class Salt final : public Ingredient {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr int SHAKEN_FRAME = 1;
  /// Before this share of the clip, the opening sound stands for the shake.
  static constexpr float FIRST_SHAKE_SHARE = 0.05f;
  static constexpr float PARTICLES_LINGER_TIME = 0.6f;

  std::string SilhouetteTag() const override { return "Salt"; }
  void SetFrame(int index) override;
  void CompleteAddToBowl() override;
  void PlaySaltParticles();

  Engine::Ref<Engine::ParticleSystem> saltParticles;
};

/// The jug. Its stream has frames of its own.
class Water final : public Ingredient {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  std::string SilhouetteTag() const override { return "Water"; }
  void SetWaterFrame(int index) { waterImage->SetSprite(waterFrames.at(index)); }

  Frames waterFrames;
  Engine::Ref<Engine::Image> waterImage;
};
