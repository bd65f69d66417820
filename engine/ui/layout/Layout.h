#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// What a node asks of a layout along one axis. `flexible` is its weight when spare room is shared out.
struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

/// A component that places or sizes nodes whenever something it depends on has changed.
class LayoutController : public Component {
 public:
  /// Axis 0 is x and 1 is y. All widths are settled before any height, which for a text depends on its width.
  virtual void Arrange(int axis) = 0;
  void OnFieldsChanged() override { MarkDirty(); }

 protected:
  void MarkDirty();
  /// For setters.
  template <class T>
  void Change(T& setting, const T& value) {
    setting = value;
    MarkDirty();
  }

  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
  void OnRectChanged() override { MarkDirty(); }
};

/// Runs the layout groups and fitters. A frame in which nothing changed costs nothing.
namespace Layout {

/// Lays out now, and not only before drawing: fits the canvases, then settles whatever has changed.
void Force();
/// Removes every group and fitter on and under the node, inactive ones too. Places and sizes stay as they are.
void Freeze(Node& node);

/// What the node's group, or else its graphic, asks for, overruled by its `LayoutElement`.
LayoutSizes Measure(const Node& node, int axis);
/// Something that `Measure` or a controller of this node depends on has changed.
void MarkDirty(Node& node);
/// Settles whatever has changed. The frame loop calls it after the late steps.
void Update();

}  // namespace Layout
}  // namespace Engine
