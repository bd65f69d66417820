#pragma once

#include "engine/ui/controls/Selectable.h"

/// The whisk of the mixing bowl. It swings with the finger, and enough stirring advances the mixture.
class Whisk final : public Engine::Selectable, public Engine::DragHandler {
 public:
  static inline Engine::Event<> OnChangeMixtureStage;

  /// The lean of the whisk at a place in the bowl, in degrees.
  static float GetWhiperZRotation(float localX) { return localX / -10; }

  float GetLocalX() const { return GetNode().LocalPosition().x; }
  void DisableMixSound();
  void Destroy() { GetNode().Destroy(); }

 private:
  // Counted in drag events, not seconds, so that a resting finger stirs nothing.
  static constexpr int DRAGS_PER_STAGE = 50;
  static constexpr int DRAGS_PER_SOUND = 115;
  /// How far from the bowl's middle the finger is followed, and the share of that way which the whisk goes.
  static constexpr float FINGER_REACH = 250;
  static constexpr float SWING_SHARE = 0.5f;
  static constexpr float MIX_VOLUME = 0.5f;

  void OnDrag(const Engine::PointerEvent& event) override;

  int OnDragCallsCount = 0;
  bool mixSoundEnabled = true;
};
