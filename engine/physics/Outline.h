#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// The corners of a closed polygon, which may be concave and run either way round.
using Path = std::vector<Vec2>;

/// A centred box whose corners are rounded as far as its shorter side allows: a circle when it is square.
Path CapsulePath(Vec2 size);

/// An area made of polygons, as it lies in the world.
class Outline final {
 public:
  Outline() = default;
  /// Empty when the transform flattens it, as a scale of 0 does.
  Outline(const std::vector<Path>& paths, const Affine& transform);

  const Rect& Bounds() const { return _bounds; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Outline& other) const;

 private:
  std::vector<Path> _paths;
  Rect _bounds;
};

}  // namespace Engine
