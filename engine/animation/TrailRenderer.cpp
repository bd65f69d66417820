/*
 * Records the way of a node in world coordinates and draws it as a band. OnLateUpdate drops points
 * from the front and adds new ones at the back, so they run from the oldest to the newest. Draw
 * joins them with quads, fills the bends and ends with fans, and finishes at the node's present
 * position.
 */
#include "engine/animation/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Fan.h"

namespace Engine {
namespace {

constexpr size_t MAX_POINTS = 2000;
constexpr uint16_t QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

}  // namespace

Rect TrailRenderer::LocalBounds() const {
  Rect world{GetNode().Position(), GetNode().Position()};
  for (const Point& point : _points) world = world.Union({point.position - _width / 2, point.position + _width / 2});
  return GetNode().WorldTransform().Inverse().Bounds(world);
}

void TrailRenderer::Draw(Painter& painter) {
  if (_points.empty()) return;
  // The points are in world coordinates already, so the node's own transform must not be applied
  // again.
  painter.SetTransform(Affine{});
  const Color color = GetColor();
  Vec2 from = _points.front().position;
  // From the middle of the band to its left edge.
  std::optional<Vec2> left;
  // Goes one past the last point, so that the final stretch reaches the node even before a new
  // point is due.
  for (size_t i = 1; i <= _points.size(); ++i) {
    const Vec2 to = i < _points.size() ? _points[i].position : GetNode().Position();
    const Vec2 heading = Normalized(to - from);
    // A stretch without length has no direction. Skipping it keeps `from` and `left` for the next
    // one.
    if (heading == Vec2(0)) continue;
    const Vec2 side = Vec2(-heading.y, heading.x) * (_width / 2);
    if (left) {
      // A bend opens a wedge on its outer side.
      const float turn = DeltaAngle(AngleOf(*left), AngleOf(side));
      // A turn to the left opens the wedge on the right, so the fan starts at the right edge,
      // `-left`.
      DrawFan(painter, from, turn > 0 ? -*left : *left, turn, color);
    } else {
      // The first stretch gets its round end here: half a turn from the left edge, round the back,
      // to the right one.
      DrawFan(painter, from, side, 180, color);
    }
    const Vertex corners[] = {
        {from + side, {}, color}, {from - side, {}, color}, {to - side, {}, color}, {to + side, {}, color}};
    painter.DrawTriangles(nullptr, corners, QUAD_INDICES);
    from = to;
    left = side;
  }
  if (left) DrawFan(painter, from, *left, -180, color);
}

void TrailRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("width", _width);
  fields("time", _time);
  fields("minVertexDistance", _minVertexDistance);
}

void TrailRenderer::OnLateUpdate() {
  const double now = Time::Now();
  while (!_points.empty() && (now - _points.front().time > _time || _points.size() >= MAX_POINTS)) _points.pop_front();
  const Vec2 position = GetNode().Position();
  if (_points.empty() || Distance(_points.back().position, position) >= _minVertexDistance)
    _points.push_back({position, now});
}

}  // namespace Engine
