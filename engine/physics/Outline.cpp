/*
 * Holds polygons in world coordinates with the box round them, and tests them against points and
 * other outlines. The constructor drops paths of fewer than three corners, so the tests can rely
 * on a first corner and on closed edges. Both tests ask the box first, which spares most of the
 * work for things far apart.
 */
#include "engine/physics/Outline.h"

#include <glm/common.hpp>
#include <limits>

namespace Engine {
namespace {

constexpr size_t MIN_CORNERS = 3;
// Keeps a circle within half a percent of its radius.
constexpr int EDGES_PER_QUARTER = 8;

/// Positive when `point` lies to the left of the line from `a` to `b`.
float Side(Vec2 a, Vec2 b, Vec2 point) { return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x); }

/// Whether the box round an edge touches a rectangle.
bool Reaches(Vec2 a, Vec2 b, const Rect& rect) {
  return std::min(a.x, b.x) <= rect.max.x && std::max(a.x, b.x) >= rect.min.x && std::min(a.y, b.y) <= rect.max.y &&
         std::max(a.y, b.y) >= rect.min.y;
}

template <class Test>
bool AnyEdge(const std::vector<Path>& paths, const Test& test) {
  for (const Path& path : paths) {
    // Starts with the edge that closes the path. Four corners give the edges 3-0, 0-1, 1-2 and
    // 2-3.
    for (size_t from = path.size() - 1, to = 0; to < path.size(); from = to++) {
      if (test(path[from], path[to])) return true;
    }
  }
  return false;
}

bool Encloses(const Path& path, Vec2 point) {
  bool isInside = false;
  for (size_t from = path.size() - 1, to = 0; to < path.size(); from = to++) {
    const Vec2 a = path[from], b = path[to];
    // Counts the edges to the right of the point; an odd number means inside. Comparing with > at
    // both ends counts a corner at the point's height for one edge only, not twice.
    if ((a.y > point.y) != (b.y > point.y) && (Side(a, b, point) > 0) == (b.y > a.y)) isInside = !isInside;
  }
  return isInside;
}

}  // namespace

Path CapsulePath(Vec2 size) {
  const Vec2 half = glm::abs(size) / 2.f;
  const float radius = std::min(half.x, half.y);
  Path path;
  float degrees = 0;
  for (const Vec2 quarter : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    for (int i = 0; i <= EDGES_PER_QUARTER; ++i) {
      // A size of 100 by 40 gives a radius of 20 and quarter circles round (30, 0) and (-30, 0).
      // The straight sides arise between the end of one quarter and the start of the next.
      path.push_back(quarter * (half - radius) + Rotated({radius, 0}, degrees + 90.f * i / EDGES_PER_QUARTER));
    }
    degrees += 90;
  }
  return path;
}

Outline::Outline(const std::vector<Path>& paths, const Affine& transform)
    : _bounds{transform.origin, transform.origin} {
  // A node scaled to nothing has no area, so its outline stays without paths and meets nothing.
  if (transform.Determinant() == 0) return;
  // Begins inside out, so that the first corner sets both ends. It stays that way when no path is
  // kept.
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Path& path : paths) {
    if (path.size() < MIN_CORNERS) continue;
    for (Vec2& corner : _paths.emplace_back(path)) {
      corner = transform.Point(corner);
      bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
  }
  if (bounds.IsEmpty()) {
    _paths.clear();
  } else {
    _bounds = bounds;
  }
}

bool Outline::Contains(Vec2 point) const {
  // Each polygon counts by itself, so one within another cuts no hole.
  return _bounds.Contains(point) &&
         std::ranges::any_of(_paths, [point](const Path& path) { return Encloses(path, point); });
}

bool Outline::Overlaps(const Outline& other) const {
  if (!_bounds.Overlaps(other._bounds)) return false;
  // Two areas meet when a polygon of one lies within the other, or when their edges cross.
  if (std::ranges::any_of(_paths, [&](const Path& path) { return other.Contains(path[0]); }) ||
      std::ranges::any_of(other._paths, [&](const Path& path) { return Contains(path[0]); })) {
    return true;
  }
  return AnyEdge(_paths, [&](Vec2 a, Vec2 b) {
    const Rect box{glm::min(a, b), glm::max(a, b)};
    // Edges cross when the ends of each lie on different sides of the other, and touching counts.
    // For edges on one line all sides are 0, so the boxes decide.
    return Reaches(a, b, other._bounds) && AnyEdge(other._paths, [&](Vec2 c, Vec2 d) {
             return Reaches(c, d, box) && Side(a, b, c) * Side(a, b, d) <= 0 && Side(c, d, a) * Side(c, d, b) <= 0;
           });
  });
}

}  // namespace Engine
