#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Image.h"

class CheeseBuildup;
class Roller;

/// The base of the pizza, from the ball of dough to the baked crust. It carries the sauce, the cheese and the toppings.
class Dough final : public Engine::Component {
 public:
  enum class ChangingDirection { Both, Vertical, Horizontal };

  /// One picture on the way from ball to base. Rolling stretches it until the next one takes over.
  struct DoughStage {
    void Describe(Engine::Fields& fields);
    Engine::SpritePtr Sprite() const { return Engine::Sprite::Load(spritePath); }

    std::string spritePath;
    /// Only the round dough needs these: its pictures are all of one size, however much of it they fill.
    Engine::Vec2 coliderOffset{0}, coliderStartSize{0};
    ChangingDirection changingDirection = ChangingDirection::Both;
    /// The length in that direction at which the stage is done.
    float maxChange = 0;
  };

  static inline Engine::Event<> OnFinishDough, OnFinishSouce, OnFinishCheese;

  void SetRoller(Roller* pin);
  /// Skips the rolling.
  void SetLastDoughStage();
  /// One pour of the ladle.
  void AnimateNextPart();
  /// One step of grated cheese.
  void AddCheese();
  /// Skips the pouring and the grating. It leads to `OnFinishCheese`, but never to `OnFinishSouce`.
  void AddAllSuaceAndCheese();
  void Bake();

  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr Engine::Vec2 SPRITE_ORIGINAL_SIZE{830, 800};
  static constexpr float CHANGING_SPEED = 10;
  /// Growth slows as it nears its target, so a stage ends this close to it.
  static constexpr float STAGE_TOLERANCE = 10;
  static constexpr int FULL_SAUCE = 4;
  static constexpr int LAST_CHEESE_FRAME = 9;

  void OnCreate() override;
  void OnTriggerStay(Engine::Collider2D& other) override;

  void InstantiateCheeseBuildup();
  void Grow();
  void SetStage();
  void SetSuaceSprite(int index);

  std::vector<DoughStage> doughStages;
  Engine::Ref<Engine::Image> suace, cheese;

  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::CapsuleCollider2D> capsuleCollider2D;
  Engine::Ref<Roller> roller;
  Engine::Ref<CheeseBuildup> cheeseBuildup;
  int currentStage = 0;
  bool isLastStage = false;
  bool isSetStageFromButton = false;
  int currentSoucePart = 0;
  Engine::RoutineHandle _lastPourTimer;
  int currentCheeseFrame = 0;
};
