#pragma once

#include "engine/animation/Animation.h"
#include "engine/render/Image.h"

/// The pot of finished sauce, which three dips of the ladle empty.
class Pot final : public Engine::Component {
 public:
  /// Plays the next third of the clip "pot", whose events call `SetSouceFrame`.
  void AnimateNextPart();
  void SetSouceFrame(int index);

  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr float PARTS = 3;

  void OnFirstFrame() override { anim = GetNode().Get<Engine::Animation>(); }

  Engine::Ref<Engine::Image> souceImage;
  Engine::Ref<Engine::Animation> anim;
  int animationPart = 0;
  Engine::RoutineHandle _stopTimer;
};
