#include "game/state/ShapeType.h"

#include <array>

std::string ToString(ShapeType shape) {
  static constexpr std::array NAMES = {"Circle", "Square", "Flower"};
  return NAMES.at(static_cast<std::size_t>(shape));
}
