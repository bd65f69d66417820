#pragma once

#include "BackgroundMaker/DragDropItemBase.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumb.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderers.h"

namespace BackgroundMaker {

/// How a stroke of a tool came out.
struct StrokeEnd {
  CategoryType categoryType;
  bool success;
  /// The wall or floor on which a drag ended. A tap has none, and paints the half in view.
  Engine::Node* relevantTransform;
  bool isAfterClick;
};

/// The wall roller or the floor brush. Its trail and its circle are masks, through which the look being tried shows on
/// one half of the room. It is driven by the catalogue's cells: fingers pass through its own trigger layer.
class BackgroundMakerTool final : public DragDropItemBase {
 public:
  static inline Engine::Event<const StrokeEnd&> OnToolEndDragAction;
  /// A released stroke starts to flood its half.
  static inline Engine::Event<> OnToolPaintingAction;

  void InitIfNeeded(bool isInteractable) override;

  void OnTriggerBegin(Engine::Collider2D& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Engine::Collider2D& other) override;
  void OnTriggerEnd(Engine::Collider2D& other) override;
  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr float EXPAND_SPEED = 65;

  void OnCreate() override;
  void SetCamera() override;
  Engine::Routine SyncPosition() override { return Follow(Engine::Vec2(0)); }
  void WhileSyncPosition() override;
  void OnBeginDragInternal() override;
  void OnEndDragInternal() override;

  void OnThumbBeginDrag(BackgroundMakerThumb& thumb);
  void OnThumbDrag(BackgroundMakerThumb& thumb);
  void OnThumbEndDrag(BackgroundMakerThumb& thumb);
  void OnThumbClick(BackgroundMakerThumb& thumb);

  bool IsRoller() const { return _categoryType == CategoryType::Paint; }
  void SetStationary(bool isStationary);
  void UseMaskOf(bool isRightHalf);
  void ResetCircle();
  void Expand(Engine::Callback<> onFull = {});
  /// Grows the circle over the whole half, and then ends the stroke.
  void Flood(bool isAfterClick);
  void FinishFlood();
  void Park();

  CategoryType _categoryType = CategoryType::None;
  Engine::Ref<Engine::SpriteRenderer> _circle;
  Engine::Ref<Engine::TrailRenderer> _trail;
  Engine::Material _rightMaskingBackgroundMaterial, _leftMaskingBackgroundMaterial;
  Engine::Material _rightMaskingFloorMaterial, _leftMaskingFloorMaterial;
  /// The cell whose drag it follows.
  Engine::Ref<BackgroundMakerThumb> _thumb;
  Engine::Vec2 _lastPosition{0};
  bool _isStationary = false;
  Engine::RoutineHandle _rest;
  /// The wall that the roller touches, or the floor under the brush.
  Engine::Ref<Engine::Node> _currentSurface;
  /// Contacts count only while a finger holds the tool.
  bool _noTriggers = true;
  bool _isFlooding = false;
  bool _isAfterClick = false;
};

}  // namespace BackgroundMaker
