#pragma once

#include "engine/render/Canvas.h"
#include "shell/toolkit/parts/AnimationUtils.h"

/// Lets the fading presets drive the canvas group on its node.
class CanvasGroupTween final : public Engine::Component, public AnimationUtils::IGroupFadable {
 public:
  Engine::Node& AnimatedNode() override { return GetNode(); }
  void OnUpdateCanvasGroupFade(float value) override { canvasGroup()->alpha = value; }

 private:
  // Looked up at each use, so that a fade may be started from a creation step that runs before this one's.
  Engine::Ref<Engine::CanvasGroup> canvasGroup() const { return GetNode().Get<Engine::CanvasGroup>(); }
};
