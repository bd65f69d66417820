#pragma once

#include "engine/physics/Outline.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A path round each visible patch of a sprite, holes filled, the largest first; as fractions of the sprite's size.
std::vector<Path> TraceSprite(const Sprite& sprite);

}  // namespace Engine
