#pragma once

#include <vector>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Margins inside a rectangle. In JSON one number, or [left, bottom, right, top].
struct Padding {
  float left = 0, bottom = 0, right = 0, top = 0;

  /// Layouts run rightward and downward, so an axis starts at the left or the top.
  float Start(int axis) const { return axis == 0 ? left : top; }
  float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
  void ReadJson(const Json& json, const ReadContext& context);
};

/// Places the active children of its node, which it anchors to the top left. Fields: "padding", and "childAlignment"
/// ("UpperLeft" unless given).
class LayoutGroup : public LayoutController {
 public:
  const Padding& GetPadding() const { return _padding; }
  void SetPadding(const Padding& padding) { Change(_padding, padding); }
  TextAnchor ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { Change(_childAlignment, alignment); }

  /// What the children need together, padding included.
  virtual LayoutSizes Measure(int axis) const = 0;

  void Describe(Fields& fields) override;

 protected:
  std::vector<Node*> PlacedChildren() const;
  /// The room inside the padding.
  float InnerSize(int axis) const { return GetNode().Size()[axis] - _padding.Total(axis); }
  /// Where something of this size begins when it is aligned inside the padding.
  float AlignedStart(int axis, float size) const;
  /// `start` is measured from the left or the top.
  static void Place(Node& child, int axis, float start, float size);

 private:
  void OnChildrenChanged() override { MarkDirty(); }

  Padding _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
