/*
 * Lines children up along the main axis and aligns each one separately across it. Measure and both
 * ways of arranging get each child's wishes from MeasureChild, so the total asked for and the
 * cells handed out follow the same rules. PlaceInCell then sets the child inside its cell.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Engine {

void LinearLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", _spacing);
  fields("controlWidth", _controlsSize[0]);
  fields("controlHeight", _controlsSize[1]);
  fields("expandWidth", _expands[0]);
  fields("expandHeight", _expands[1]);
}

LayoutSizes LinearLayoutGroup::MeasureChild(const Node& child, int axis) const {
  const float size = child.Size()[axis];
  // An uncontrolled child has its current size as both least and preferred, so its cell can grow
  // only by expanding.
  LayoutSizes sizes = _controlsSize[axis] ? Layout::Measure(child, axis) : LayoutSizes{size, size};
  if (_expands[axis]) sizes.flexible = std::max(sizes.flexible, 1.f);
  return sizes;
}

LayoutSizes LinearLayoutGroup::Measure(int axis) const {
  const bool isAlong = axis == _mainAxis;
  // Along the main axis wishes add up; across it the largest one counts.
  const auto join = [isAlong](float total, float one) { return isAlong ? total + one : std::max(total, one); };
  const std::vector<Node*> children = PlacedChildren();
  LayoutSizes total;
  for (const Node* child : children) {
    const LayoutSizes sizes = MeasureChild(*child, axis);
    total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred), join(total.flexible, sizes.flexible)};
  }
  // The test for empty keeps the unsigned size() - 1 from wrapping round.
  const float gaps = isAlong && !children.empty() ? _spacing * static_cast<float>(children.size() - 1) : 0;
  const float margins = gaps + GetPadding().Total(axis);
  return {total.min + margins, total.preferred + margins, total.flexible};
}

void LinearLayoutGroup::Arrange(int axis) { axis == _mainAxis ? ArrangeAlong(axis) : ArrangeAcross(axis); }

void LinearLayoutGroup::ArrangeAlong(int axis) {
  // Padding and gaps are in this total as well as in the room, so they cancel out when the two are
  // compared.
  const LayoutSizes total = Measure(axis);
  const float room = GetNode().Size()[axis];
  // The children first grow together from their least to their preferred sizes; the flexible ones share what is left.
  const float growth = InverseLerp(total.min, total.preferred, room);
  const float spare = std::max(room - total.preferred, 0.f);
  // A spare 120 shared by weights 1 and 2 is 40 per weight, so the children gain 40 and 80.
  const float sharePerWeight = total.flexible > 0 ? spare / total.flexible : 0;

  float start = GetPadding().Start(axis);
  // With no flexible child to take the spare room, the whole line shifts by the alignment instead.
  if (total.flexible == 0) start += spare * SpareRoomShare(ChildAlignment())[axis];
  for (Node* child : PlacedChildren()) {
    const LayoutSizes sizes = MeasureChild(*child, axis);
    const float size = Lerp(sizes.min, sizes.preferred, growth) + sizes.flexible * sharePerWeight;
    PlaceInCell(*child, axis, start, size);
    start += size + _spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
  for (Node* child : PlacedChildren()) {
    // The least size wins even over the room: with 100 inside the padding, preferred 150 and least
    // 120, the cell is 120 and sticks out.
    const LayoutSizes sizes = MeasureChild(*child, axis);
    const float size =
        std::max(sizes.flexible > 0 ? InnerSize(axis) : std::min(InnerSize(axis), sizes.preferred), sizes.min);
    PlaceInCell(*child, axis, AlignedStart(axis, size), size);
  }
}

void LinearLayoutGroup::PlaceInCell(Node& child, int axis, float start, float size) const {
  // A child that keeps its own size is aligned within the cell: 120 in a cell of 200 with a share
  // of 0.5 moves by 40.
  const float childSize = _controlsSize[axis] ? size : child.Size()[axis];
  Place(child, axis, start + (size - childSize) * SpareRoomShare(ChildAlignment())[axis], childSize);
}

}  // namespace Engine
