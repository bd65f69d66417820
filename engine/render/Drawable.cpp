/*
 * Looks up sorting layers, applies native sizes and lists the serialized fields of whatever is
 * drawn. A layer is stored by name and compared by index, so the index must be looked up again
 * whenever the name changes.
 */
#include "engine/render/Drawable.h"

#include "engine/assets/EngineSettings.h"

namespace Engine {

void Sorted::SetSortingLayer(std::string name) {
  _sortingLayer = std::move(name);
  LookUpSortingLayer();
}

void Sorted::DescribeSorting(Fields& fields) {
  fields("sortingLayer", _sortingLayer);
  fields("sortingOrder", _sortingOrder);
}

void Sorted::LookUpSortingLayer() {
  static const std::vector<std::string> LAYERS = LoadEngineList("sortingLayers");
  const auto layer = std::ranges::find(LAYERS, _sortingLayer);
  if (layer == LAYERS.end()) throw FieldError("there is no sorting layer " + _sortingLayer);
  // Layers before "Default" count as negative: in Back, Default, Front the indices are -1, 0 and
  // 1. An unknown name throws above and leaves the old index.
  _sortingLayerIndex = static_cast<int>(layer - std::ranges::find(LAYERS, "Default"));
}

void Drawable::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("color", _color);
  fields("material", _material);
}

void Graphic::SetNativeSize() {
  if (NativeSize() == Vec2(0)) return;
  // With both anchors together, the size delta is the whole size and no stretch is added.
  GetNode().SetAnchors(GetNode().AnchorMin(), GetNode().AnchorMin());
  GetNode().SetSizeDelta(NativeSize());
}

void Graphic::SizeIfUnsized() {
  if (GetNode().SizeDelta() == Vec2(0) && GetNode().AnchorMin() == GetNode().AnchorMax()) SetNativeSize();
}

void Graphic::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("raycastTarget", _isRaycastTarget);
}

void Renderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  DescribeSorting(fields);
}

void SortingGroup::Describe(Fields& fields) {
  Component::Describe(fields);
  DescribeSorting(fields);
}

}  // namespace Engine
