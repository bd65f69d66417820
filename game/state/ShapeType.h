#pragma once

#include <cstdint>
#include <string>

/// The outline of a pizza.
enum class ShapeType : std::int32_t { Circle, Square, Flower };

/// The name of a shape, as resource paths such as "DoughShapes/Dough_Circle" spell it.
std::string ToString(ShapeType shape);
