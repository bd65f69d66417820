#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Where a text, or the children of a layout group, stand in a rectangle.
// clang-format off
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

/// The share of the spare room that lies to the left (x) and above (y): 0, 0.5 or 1.
inline Vec2 SpareRoomShare(TextAnchor anchor) {
  return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.f;
}

/// Left becomes right and right becomes left.
constexpr TextAnchor Mirrored(TextAnchor anchor) {
  const int value = static_cast<int>(anchor);
  return static_cast<TextAnchor>(value + 2 - 2 * (value % 3));
}

}  // namespace Engine
