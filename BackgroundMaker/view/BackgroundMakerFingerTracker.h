#pragma once

#include "engine/render/Camera.h"

namespace BackgroundMaker {

/// A trigger that stays under the finger while an item is dragged, and otherwise in the middle of the view, clear of
/// the move zones.
class BackgroundMakerFingerTracker final : public Engine::Component {
 public:
  void Init();

 private:
  void OnUpdate() override;
  void OnItemDrag(bool value) { _isDraggingItem = value; }

  Engine::Ref<Engine::Camera> _camera;
  bool _isDraggingItem = false;
};

}  // namespace BackgroundMaker
