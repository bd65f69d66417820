#pragma once

#include "engine/render/Sprite.h"

namespace OrvikCore::Utils {

/// A sprite over the whole texture, with its pivot at the centre.
inline Engine::SpritePtr CreateSprite(Engine::TexturePtr texture) { return Engine::Sprite::Create(std::move(texture)); }

}  // namespace OrvikCore::Utils
