/*
 * Gives the shape names from which resource paths are built.
 */
#include "game/state/ShapeType.h"

#include "engine/core/Enum.h"

std::string ToString(ShapeType shape) { return Engine::EnumName(shape); }
