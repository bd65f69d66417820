#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Sprite.h"

namespace Engine {

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;
  /// The texture is looked up at uv / q, which a mesh in perspective needs.
  float q = 1;
};

/// What a drawable draws with. Coordinates are its node's own unless it sets another space. Group alphas, masks,
/// shadows and its material are applied for it. No texture means plain colour.
class Painter {
 public:
  virtual ~Painter() = default;

  /// Sets the map from the coordinates given to the world; `Affine{}` draws in world coordinates.
  virtual void SetTransform(const Affine& toWorld) = 0;
  /// How many screen pixels one unit of the current coordinates covers.
  virtual float PixelsPerUnit() const = 0;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    DrawTriangles(texture, vertices, indices, indices.size());
  }
  /// The triangles from the index `solidFrom` on lie within those before it, where these show only opaque texels. They
  /// are not drawn themselves, but what lies under them need not be.
  virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const uint16_t> indices, size_t solidFrom) = 0;

  void DrawQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color);
  /// Stretches the sprite's whole native rectangle over `rect`.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
};

}  // namespace Engine
