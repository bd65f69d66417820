/*
 * Reads colours from text, combines rectangles, and builds, bounds and inverts affine maps. A
 * rotation goes through `Affine::From` too, so the direction of a turn is decided in one place.
 */
#include "engine/core/Math.h"

#include <charconv>

namespace Engine {

Vec2 Rotated(Vec2 v, float degrees) { return Affine::From(Vec2(0), degrees).Vector(v); }

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
  const size_t digits = text.size() == 4 ? 1 : 2;
  float channels[] = {1, 1, 1, 1};
  // "#F80" has one digit a channel and gives 15/15, 8/15 and 0/15; alpha keeps its 1 because the
  // text ends first.
  for (size_t i = 0; 1 + i * digits < text.size(); ++i) {
    const char* start = text.data() + 1 + i * digits;
    unsigned value = 0;
    // The parser stops at the first character that is not a hex digit, so a pointer short of the
    // end means bad text.
    if (std::from_chars(start, start + digits, value, 16).ptr != start + digits) return std::nullopt;
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Rect Rect::Intersection(const Rect& o) const {
  // Rectangles that lie apart give a `min` beyond `max`, which `IsEmpty` reports.
  return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
}

Rect Rect::Union(const Rect& o) const {
  return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)}, {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(Radians(degrees)), sine = std::sin(Radians(degrees));
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = Point(rect.Center()), across = x * rect.Width(), up = y * rect.Height();
  // A 2 by 2 square turned by 45 degrees has sides of about (1.41, 1.41) and (-1.41, 1.41), so it
  // reaches 1.41 from its centre each way.
  const Vec2 reach = Vec2(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)) / 2.f;
  return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // `Vector` ignores the origin, so it can be used while the inverse is still incomplete.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace Engine
