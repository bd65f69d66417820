#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Overrules what its node asks of a layout. A negative value, the default, leaves that wish alone.
///
///     "LayoutElement": { "minWidth": 80, "preferredHeight": 120, "flexibleWidth": 1, "ignoreLayout": true }
class LayoutElement final : public Component {
 public:
  float MinWidth() const { return _min.x; }
  void SetMinWidth(float width) { Change(_min.x, width); }
  float MinHeight() const { return _min.y; }
  void SetMinHeight(float height) { Change(_min.y, height); }
  float PreferredWidth() const { return _preferred.x; }
  void SetPreferredWidth(float width) { Change(_preferred.x, width); }
  float PreferredHeight() const { return _preferred.y; }
  void SetPreferredHeight(float height) { Change(_preferred.y, height); }
  /// The parent's group neither places the node nor keeps room for it.
  bool IgnoresLayout() const { return _ignoresLayout; }
  void SetIgnoresLayout(bool ignores);

  void Overrule(LayoutSizes& sizes, int axis) const;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { Layout::MarkDirty(GetNode()); }

 private:
  void OnEnable() override { Layout::MarkDirty(GetNode()); }
  void OnDisable() override { Layout::MarkDirty(GetNode()); }
  void Change(float& setting, float value);

  Vec2 _min{-1}, _preferred{-1}, _flexible{-1};
  bool _ignoresLayout = false;
};

}  // namespace Engine
