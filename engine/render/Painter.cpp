/*
 * Builds quads and sprites out of the virtual triangle call. A sprite gets the tightest shape
 * known for it: its outline, else an octagon that leaves out its empty corners, else a plain quad
 * over its visible part.
 */
#include "engine/render/Painter.h"

#include <vector>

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
  const Rect visible{rect.At(sprite.visible.min), rect.At(sprite.visible.max)};
  // One fraction of the visible part gives both the position and the texel, so cutting the shape
  // does not shift the picture.
  const auto vertexAt = [&](Vec2 p) { return Vertex{visible.At(p), sprite.uv.At(p), color}; };
  // Drawn in software, an empty pixel costs as much as a full one, and so does a hidden one.
  if (!sprite.outline.empty()) {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::ranges::transform(sprite.outline, std::back_inserter(vertices), vertexAt);
    // A fan from the first point, which relies on a convex outline.
    for (size_t i = 2; i < vertices.size(); ++i) indices.insert(indices.end(), {0, uint16_t(i - 1), uint16_t(i)});
    // The opaque rectangles must follow all of the outline's triangles, since the painter takes
    // the indices from here on as not to be drawn.
    const size_t solidFrom = indices.size();
    for (const Rect& part : sprite.solid) {
      const auto first = static_cast<uint16_t>(vertices.size());
      for (Vec2 corner : {part.min, Vec2(part.max.x, part.min.y), part.max, Vec2(part.min.x, part.max.y)})
        vertices.push_back(vertexAt(corner));
      for (int index : {0, 1, 2, 0, 2, 3}) indices.push_back(first + index);
    }
    return DrawTriangles(sprite.texture.get(), vertices, indices, solidFrom);
  }
  if (sprite.emptyCorners == Vec4(0)) return DrawQuad(sprite.texture.get(), visible, sprite.uv, color);

  // A picture too small to have been given an outline is still cut at its empty corners.
  static constexpr uint16_t OCTAGON[] = {0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 0, 0, 2, 4, 0, 4, 6};
  // Turns the corner cuts from pixels into fractions of the visible part: a `uv` 0.25 wide on a
  // 1024 pixel page spans 256 pixels, so one is 1 / 256.
  const Vec2 pixel = 1.f / (sprite.uv.Size() * sprite.texture->Size());
  const auto cut = [&](int corner) { return pixel * sprite.emptyCorners[corner]; };
  // Two points a corner, anticlockwise from the bottom left. Where a cut is zero the two coincide,
  // and that corner's triangle has no area.
  const Vec2 outline[] = {{0, cut(0).y},     {cut(0).x, 0},     {1 - cut(1).x, 0}, {1, cut(1).y},
                          {1, 1 - cut(2).y}, {1 - cut(2).x, 1}, {cut(3).x, 1},     {0, 1 - cut(3).y}};
  Vertex vertices[std::size(outline)];
  std::ranges::transform(outline, vertices, vertexAt);
  DrawTriangles(sprite.texture.get(), vertices, OCTAGON);
}

}  // namespace Engine
