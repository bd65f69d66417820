#pragma once

#include "engine/physics/Outline.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A path round each visible patch of a sprite, holes filled, the largest first; as fractions of the sprite's size.
std::vector<Path> TraceSprite(const Sprite& sprite);

/// Traces these sprites on other threads, for a scene that is about to fit colliders to many of them. TraceSprite then
/// waits for a sprite's paths if they are not ready yet.
void TraceAhead(const std::vector<SpritePtr>& sprites);

}  // namespace Engine
