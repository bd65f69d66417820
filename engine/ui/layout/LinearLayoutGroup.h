#pragma once

#include <array>

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Puts the children in a row or a column. They keep their own sizes, except along an axis that the group controls,
/// where each gets what it asks for (see `Layout::Measure`). Expanding shares the spare room out among all of them.
///
///     "VerticalLayoutGroup": { "padding": 20, "spacing": 12, "childAlignment": "UpperCenter", "controlWidth": true,
///                              "controlHeight": true, "expandWidth": true, "expandHeight": false }
class LinearLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { Change(_spacing, spacing); }

  LayoutSizes Measure(int axis) const override;
  void Arrange(int axis) override;
  void Describe(Fields& fields) override;

 protected:
  explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

 private:
  LayoutSizes MeasureChild(const Node& child, int axis) const;
  void ArrangeAlong(int axis);
  void ArrangeAcross(int axis);
  void PlaceInCell(Node& child, int axis, float start, float size) const;

  int _mainAxis;
  float _spacing = 0;
  std::array<bool, 2> _controlsSize{}, _expands{};
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Engine
