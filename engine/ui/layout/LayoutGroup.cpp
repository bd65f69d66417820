/*
 * Gives the layout groups their common steps: choosing the children, aligning inside the padding,
 * and turning offsets from the top left into anchored positions.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

void Padding::ReadJson(const Json& json, const ReadContext&) {
  const auto margins = ValueOf<Vec4>(json);
  *this = {margins.x, margins.y, margins.z, margins.w};
}

void LayoutGroup::Describe(Fields& fields) {
  LayoutController::Describe(fields);
  fields("padding", _padding);
  fields("childAlignment", _childAlignment);
}

std::vector<Node*> LayoutGroup::PlacedChildren() const {
  std::vector<Node*> children = GetNode().Children();
  std::erase_if(children, [](const Node* child) {
    const auto* element = child->Get<LayoutElement>();
    return !child->IsActiveSelf() || (element && element->IsEnabled() && element->IgnoresLayout());
  });
  return children;
}

// In a width of 300 with padding 10 on both sides, a size of 180 and a share of 0.5 start at 10 +
// (280 - 180) * 0.5 = 60.
float LayoutGroup::AlignedStart(int axis, float size) const {
  return _padding.Start(axis) + (InnerSize(axis) - size) * SpareRoomShare(_childAlignment)[axis];
}

void LayoutGroup::Place(Node& child, int axis, float start, float size) {
  constexpr Vec2 TOP_LEFT(0, 1);
  // Read before the anchors change, so that the other axis keeps its size.
  Vec2 newSize = child.Size();
  newSize[axis] = size;
  if (child.AnchorMin() != TOP_LEFT || child.AnchorMax() != TOP_LEFT) child.SetAnchors(TOP_LEFT, TOP_LEFT);
  child.SetSizeDelta(newSize);

  Vec2 position = child.AnchoredPosition();
  // Offsets run downward but y runs upward: start 20, size 100 and pivot 0.5 give -70.
  position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
  child.SetAnchoredPosition(position);
}

}  // namespace Engine
