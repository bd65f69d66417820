#pragma once

#include <vector>

#include "engine/render/Effects.h"

namespace Engine {

/// Everything that is seen, from back to front, with what it inherits from the nodes above it. Drawing and touches
/// both go by it, so what looks in front is in front.
class DrawList final {
 public:
  static constexpr int NO_MASK = -1;

  struct Item {
    Node* node = nullptr;
    /// None for a node that only holds a place in the order, as a bare collider does.
    Drawable* drawable = nullptr;
    const Shadow* shadow = nullptr;
    float alpha = 1;
    /// In screen pixels.
    Rect clip;
    /// An index into `Masks`.
    int mask = NO_MASK;
    bool isOverlay = false;
    bool isHidden = false;
    bool takesTouches = false;
  };

  /// The shape of a mask is its item's drawing, itself cut by that item's mask.
  struct MaskShape {
    Item item;
    bool isSoft = false;
  };

  /// Of the world as it is now.
  DrawList();

  const std::vector<Item>& Items() const { return _items; }
  const std::vector<MaskShape>& Masks() const { return _masks; }
  /// From the world coordinates of an item to screen pixels.
  Affine WorldToScreen(const Item& item) const { return item.isOverlay ? Affine() : _camera; }

 private:
  struct Unit;
  struct Inherited;

  void Visit(Node& node, Inherited inherited);
  void Flatten(Unit& unit);

  Affine _camera;
  std::vector<Item> _items;
  std::vector<MaskShape> _masks;
};

}  // namespace Engine
