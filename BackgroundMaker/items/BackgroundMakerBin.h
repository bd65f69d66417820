#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace BackgroundMaker {

/// The bin in the top left corner, a child of the camera. It drops in only once an item has been dragged for a moment,
/// so that a quick move does not flash it.
class BackgroundMakerBin final : public Engine::Component {
 public:
  void Init();

 private:
  static constexpr float INITIAL_Y_POSITION = 6.5f;
  static constexpr float FINAL_Y_POSITION = 4.85f;

  void OnItemDrag(bool value);
  void OnItemThrowInBin();
  void AnimateInOut(bool value);

  /// Off while the bin is away, where a tall item could still reach it.
  Engine::Ref<Engine::Collider2D> _contactArea;
  bool _toAnimateIn = false;
  /// False while it lingers for a thrown item to shrink.
  bool _toAnimateOut = true;
};

}  // namespace BackgroundMaker
