#pragma once

#include "engine/input/Pointer.h"

namespace Engine {

/// On a camera's node, lets fingers touch the colliders of its world.
///
///     "Physics2DRaycaster": { "ignoredLayers": ["MoveZones"], "maxRayIntersections": 0 }
class Physics2DRaycaster : public Raycaster {
 public:
  void Raycast(Vec2 screenPoint, std::vector<Node*>& hits) override;
  void Describe(Fields& fields) override;

 protected:
  /// The colliders under a screen point that are on no ignored layer; at most "maxRayIntersections" unless that is 0.
  std::vector<Collider2D*> CollidersAt(Vec2 screenPoint) const;

 private:
  std::vector<std::string> _ignoredLayers;
  int _maxRayIntersections = 0;
};

}  // namespace Engine
