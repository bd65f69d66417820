#include "engine/render/Painter.h"

namespace Engine {

void Painter::DrawQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
  static constexpr uint16_t INDICES[] = {0, 1, 2, 0, 2, 3};
  const Vertex vertices[] = {{rect.min, uv.min, color},
                             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                             {rect.max, uv.max, color},
                             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}};
  DrawTriangles(texture, vertices, INDICES);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
  DrawQuad(sprite.texture.get(), {rect.At(sprite.visible.min), rect.At(sprite.visible.max)}, sprite.uv, color);
}

}  // namespace Engine
