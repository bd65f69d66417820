#pragma once

#include "engine/animation/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/phase_two/dough/StrokeTool.h"

class Dough;

/// The grater with its piece of cheese. Moving it over the dough covers that with cheese.
class Grater final : public StrokeTool, public Engine::DragHandler {
 public:
  void SetDough(Dough* target);
  /// Poses grater and cheese as the chef's cheese thumb shows them.
  void AdjustTransformsToCurrentTheme();

  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr int DRAGS_PER_STEP = 30;
  /// Crumbs start to fall a little before each step shows.
  static constexpr int DRAGS_UNTIL_CRUMBS = 25;
  static constexpr float SOUND_PAUSE = 0.333f;

  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnTriggerStay(Engine::Collider2D& other) override;
  void OnTriggerEnd(Engine::Collider2D& other) override;
  void OnSelectionStateChanged(SelectionState state) override;
  float StrokeLength(Engine::Vec2 movement) const override { return isInsideCol ? Engine::Length(movement) : 0; }
  void OnSpeedMeasured() override;

  void DropCrumbs();

  Engine::Ref<Engine::Animation> cheeseAnimation;
  Engine::Ref<Engine::Node> cheeseTransform, graterTransform;
  Engine::TemplatePtr cheeseParticles;

  Engine::Ref<Dough> dough;
  Engine::Vec2 home{0};
  Engine::SpritePtr particleSprite;
  int OnDragCallsCount = 0;
  float yOffset = 0;
  bool isInsideCol = false;
  bool isGoingHome = false;
  bool canPlaySound = true;
};
