#pragma once

#include <deque>

#include "engine/render/Drawable.h"

namespace Engine {

/// A band with round ends along the way that its node has come, drawn with its colour and material. Disabling it
/// clears it. Lengths are world units.
///
///     "TrailRenderer": { "width": 1.5, "time": 60, "minVertexDistance": 0.1, "material": { "writesMask": 1 } }
class TrailRenderer final : public Renderer {
 public:
  void Clear() { _points.clear(); }

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  struct Point {
    Vec2 position;
    double time;
  };

  void OnDisable() override { Clear(); }
  void OnLateUpdate() override;

  float _width = 1;
  /// How many seconds a stretch lasts.
  float _time = 5;
  float _minVertexDistance = 0.1f;
  std::deque<Point> _points;
};

}  // namespace Engine
