#pragma once

#include <array>

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Gives its node the width or height that its group or text prefers. The node grows round its pivot.
///
///     "ContentSizeFitter": { "horizontal": true, "vertical": true }
class ContentSizeFitter final : public LayoutController {
 public:
  void Arrange(int axis) override;
  void Describe(Fields& fields) override;

 private:
  std::array<bool, 2> _fits{};
};

/// Keeps its node's width over its height at a ratio.
///
///     "AspectRatioFitter": { "mode": "EnvelopeParent", "aspectRatio": 1.778 }
class AspectRatioFitter final : public LayoutController {
 public:
  enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  float AspectRatio() const { return _aspectRatio; }
  void SetAspectRatio(float ratio) { Change(_aspectRatio, ratio); }

  void Arrange(int axis) override;
  void Describe(Fields& fields) override;

 private:
  void OnParentChanged() override { MarkDirty(); }
  void FitToParent(const Node& parent);

  Mode _mode = Mode::FitInParent;
  float _aspectRatio = 1;
};

}  // namespace Engine
