#pragma once

#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/render/Image.h"

namespace Engine {
class Animation;
class SizedCollider2D;
}  // namespace Engine

/// Something that the child drags onto its silhouette over the mixing bowl or the pot. There it snaps into place and
/// plays its opening clip, which calls `AddToBowl`. Every miss makes the silhouette easier to hit.
class Ingredient : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler {
 public:
  /// Raised once for each ingredient that has gone in.
  static inline Engine::Event<> OnAddIngredient;

  /// Makes the catch areas as small as they were authored.
  static void StartGamePlay() { coliderScaleByWrongAnswers = 1; }

  /// For an ingredient made from a template. It may have no look in the bowl, but it needs a silhouette.
  void Init(Engine::Node* silhouette, Engine::Node* bowlIngredient);
  float DistanceFromSilhouette() const;

  void Describe(Engine::Fields& fields) override;

 protected:
  using Frames = std::vector<Engine::SpritePtr>;

  static constexpr float FADE_TIME = 0.2f;

  static void Fade(Engine::Node* look, float opacity, Engine::Callback<> onComplete = {});

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnBeginDrag(const Engine::PointerEvent& event) override;

  /// The tag of the silhouettes that it snaps to.
  virtual std::string SilhouetteTag() const = 0;
  virtual void PlayOpenSound();
  virtual void AddToBowl();
  /// The part of `AddToBowl` that needs a look in the bowl. Unless it leads to `CompleteAddToBowl`, the clip must.
  virtual void ShowBowlIngredient();
  virtual void CompleteAddToBowl();
  virtual void SetFrame(int index);

  Engine::Ref<Engine::Node> bowlIngredient;
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Animation> ingredientAnimation;
  std::string openSound;
  float bowlIngredientFadeTo = 1;
  /// Its own pictures while it opens.
  Frames frames;

 private:
  static constexpr float RETURN_TIME = 0.3f;
  static constexpr float SNAP_SPEED = 1000;
  /// At this size a catch area covers the screen many times over.
  static constexpr int MAX_COLLIDER_SCALE = 1024;

  /// An ingredient is on its way in, and all of them ignore the finger.
  static inline bool isDoingAnimation = false;
  static inline int coliderScaleByWrongAnswers = 1;

  static void CallOnAddIngredient() { OnAddIngredient(); }

  void OnDestroy() override;
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;
  void OnTriggerBegin(Engine::Collider2D& other) override;

  Engine::SizedCollider2D& CatchArea() const;
  /// From the pivot, which is where it was last grabbed, to the middle of the picture.
  Engine::Vec2 OffsetToCentre() const;
  Engine::Routine ReturnHome();
  void Animate();
  void Open();

  Engine::Ref<Engine::Node> silhouette;
  Engine::Vec2 baseLocalPosition{0};
  Engine::Vec2 baseColiderSize{0};
};
