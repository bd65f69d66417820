#pragma once

#include "engine/render/Texture.h"

/// Resized and turned copies of a brush.
namespace BrushTransforms {

Engine::TexturePtr ScaleTexture(const Engine::Texture& source, int width, int height);
/// Counter-clockwise, in degrees. The size stays, so the corners are cut.
Engine::TexturePtr RotateTexture(const Engine::Texture& texture, float angle);

}  // namespace BrushTransforms
