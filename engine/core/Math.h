#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace Engine {

/// The world is flat: positions, sizes and scales have two components, and y is up.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float PI = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * PI / 180; }
constexpr float Degrees(float radians) { return radians * 180 / PI; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
/// The zero vector stays zero.
inline Vec2 Normalized(Vec2 v) { return Length(v) > 1e-5f ? v / Length(v) : Vec2(0); }
/// Turns counter-clockwise.
Vec2 Rotated(Vec2 v, float degrees);
/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// A colour with straight alpha. In JSON: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static const Color WHITE, BLACK, CLEAR;
  /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};
inline constexpr Color Color::WHITE{1, 1, 1, 1}, Color::BLACK{0, 0, 0, 1}, Color::CLEAR{0, 0, 0, 0};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// An upright rectangle between its bottom-left and top-right corners.
struct Rect {
  Vec2 min{0}, max{0};

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  /// The point at fractions of the width and height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Rect Intersection(const Rect& o) const;
  Rect Union(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

/// A flat affine map: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  /// Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  /// The upright box round a mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// A map that flattens has no inverse; it gives the one that takes every point to the origin.
  Affine Inverse() const;
  /// The map that applies `inner` first.
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
  bool operator==(const Affine&) const = default;
};

}  // namespace Engine
