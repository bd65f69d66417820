/*
 * Keeps a node's own layout wishes for each axis and lays them over the sizes that Layout::Measure
 * has gathered.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

void LayoutElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("minWidth", _min.x);
  fields("minHeight", _min.y);
  fields("preferredWidth", _preferred.x);
  fields("preferredHeight", _preferred.y);
  fields("flexibleWidth", _flexible.x);
  fields("flexibleHeight", _flexible.y);
  fields("ignoreLayout", _ignoresLayout);
}

// Setting an equal value again asks for no new layout.
void LayoutElement::Change(float& setting, float value) {
  if (std::exchange(setting, value) != value) Layout::MarkDirty(GetNode());
}

void LayoutElement::SetIgnoresLayout(bool ignores) {
  _ignoresLayout = ignores;
  Layout::MarkDirty(GetNode());
}

// Zero is a real wish: a preferred width of 0 replaces the graphic's, while -1 leaves it.
void LayoutElement::Overrule(LayoutSizes& sizes, int axis) const {
  if (_min[axis] >= 0) sizes.min = _min[axis];
  if (_preferred[axis] >= 0) sizes.preferred = _preferred[axis];
  if (_flexible[axis] >= 0) sizes.flexible = _flexible[axis];
}

}  // namespace Engine
