#pragma once

#include "engine/render/Painter.h"

namespace Engine {

/// Draws the slice of a disc that `spoke` sweeps when it turns about `centre`; 360 degrees make the whole disc.
void DrawFan(Painter& painter, Vec2 centre, Vec2 spoke, float degrees, Color color);

}  // namespace Engine
