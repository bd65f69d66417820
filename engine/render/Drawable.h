#pragma once

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace Engine {

/// A place in the drawing order: by layer (the list "sortingLayers" of data/Engine.json), then order, then tree order.
class Sorted {
 public:
  const std::string& SortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(std::string name);
  int SortingLayerIndex() const { return _sortingLayerIndex; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

 protected:
  /// Lists "sortingLayer" and "sortingOrder".
  void DescribeSorting(Fields& fields);
  /// To be called when the fields have changed.
  void LookUpSortingLayer();

 private:
  std::string _sortingLayer = "Default";
  int _sortingLayerIndex = 0;  // Counted from "Default".
  int _sortingOrder = 0;
};

/// A component that is seen. Fields: "color", "material".
class Drawable : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  Material& GetMaterial() { return _material; }
  const Material& GetMaterial() const { return _material; }
  void SetMaterial(Material material) { _material = std::move(material); }

  /// Called only in frames that are drawn, so it must change nothing that the game can notice.
  virtual void Draw(Painter& painter) = 0;
  /// The box round what it shows, in its node's coordinates.
  virtual Rect LocalBounds() const { return GetNode().LocalRect(); }
  Rect WorldBounds() const { return GetNode().WorldTransform().Bounds(LocalBounds()); }

  void Describe(Fields& fields) override;

 private:
  Color _color;
  Material _material;
};

/// A drawable under a canvas: drawn in tree order, and touched inside its node's rectangle. Field: "raycastTarget".
class Graphic : public Drawable {
 public:
  /// A rectangle mask above it began (true) or ceased (false) to clip it away wholly. Raised in undrawn frames too.
  Event<bool> OnClipChanged;

  bool IsRaycastTarget() const { return _isRaycastTarget; }
  void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }
  bool IsClippedAway() const { return _isClippedAway; }
  /// The size that its content asks of a layout.
  virtual Vec2 NativeSize() const { return Vec2(0); }
  /// Takes the native size, with both anchors at the lower one.
  void SetNativeSize();

  void Describe(Fields& fields) override;

 protected:
  /// Gives a node that was authored with neither size nor stretch the native size.
  void SizeIfUnsized();

 private:
  friend class RectMask;

  bool _isRaycastTarget = true;
  bool _isClippedAway = false;
};

/// A drawable in a camera's world, with its own place in the drawing order.
class Renderer : public Drawable, public Sorted {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { LookUpSortingLayer(); }
};

/// Draws everything under its node as one unit, sorted within.
class SortingGroup final : public Component, public Sorted {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { LookUpSortingLayer(); }
};

}  // namespace Engine
