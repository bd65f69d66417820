#pragma once

#include "BackgroundMaker/items/BackgroundMakerItem.h"
#include "BackgroundMaker/selection/BackgroundMakerItemHelper.h"

namespace BackgroundMaker {

/// `Top` stands at the item's upper right corner, `Bottom` at its lower left.
enum class HandleType { Top = 0, Bottom = 1 };

/// A corner handle. Dragging it resizes the selected item about the opposite corner.
class BackgroundMakerItemHandle final : public BackgroundMakerItemHelper, public Engine::DragHandler {
 public:
  void Init() override;
  /// Harmless when this handle is scaling nothing.
  void EndScaling();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent&) override { EndScaling(); }

  Engine::Routine ScaleRoutine(int finger);
  /// A corner that was dragged across the item's centre no longer changes the size.
  bool IsOnOwnSide(Engine::Vec2 corner) const;
  /// The direction from this handle to the item, on both axes.
  float Inward() const { return _handleType == HandleType::Top ? -1 : 1; }

  HandleType _handleType = HandleType::Top;
  Engine::Ref<Engine::Node> _otherHandle;
  Engine::Ref<Engine::Camera> _camera;
  /// Set only while it is being scaled.
  Engine::Ref<BackgroundMakerItem> _selectedItem;
  /// The diagonal of its picture at scale 1.
  float _initialMagnitude = 1;
  Engine::RoutineHandle _scaling;
};

}  // namespace BackgroundMaker
