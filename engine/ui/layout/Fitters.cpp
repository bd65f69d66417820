#include "engine/ui/layout/Fitters.h"

namespace Engine {
namespace {

// Sizes under stretched anchors come back with rounding errors, which must not ask for layout again and again.
constexpr float SIZE_TOLERANCE = 0.01f;

void Resize(Node& node, int axis, float length) {
  Vec2 size = node.Size();
  if (std::abs(std::exchange(size[axis], length) - length) > SIZE_TOLERANCE) node.SetSize(size);
}

}  // namespace

void ContentSizeFitter::Describe(Fields& fields) {
  LayoutController::Describe(fields);
  fields("horizontal", _fits[0]);
  fields("vertical", _fits[1]);
}

void ContentSizeFitter::Arrange(int axis) {
  if (_fits[axis]) Resize(GetNode(), axis, Layout::Measure(GetNode(), axis).preferred);
}

void AspectRatioFitter::Describe(Fields& fields) {
  LayoutController::Describe(fields);
  fields("mode", _mode);
  fields("aspectRatio", _aspectRatio);
}

void AspectRatioFitter::Arrange(int axis) {
  Node& node = GetNode();
  if (!(_aspectRatio > 0) || !std::isfinite(_aspectRatio)) return;
  if (_mode == Mode::WidthControlsHeight) {
    Resize(node, 1, node.Size().x / _aspectRatio);
  } else if (_mode == Mode::HeightControlsWidth) {
    Resize(node, 0, node.Size().y * _aspectRatio);
  } else if (axis == 0 && node.Parent()) {
    FitToParent(*node.Parent());
  }
}

void AspectRatioFitter::FitToParent(const Node& parent) {
  const float fullHeightWidth = parent.Size().y * _aspectRatio;
  const float width = _mode == Mode::FitInParent ? std::min(parent.Size().x, fullHeightWidth)
                                                 : std::max(parent.Size().x, fullHeightWidth);
  // Stretched anchors make the node's own rectangle change, and so bring it here again, when the parent's does.
  Node& node = GetNode();
  node.SetAnchors(Vec2(0), Vec2(1));
  node.SetAnchoredPosition(Vec2(0));
  node.SetSizeDelta(Vec2(width, width / _aspectRatio) - parent.Size());
}

}  // namespace Engine
