/*
 * Draws sprites and meshes placed in the world. A sprite's rectangle follows from its size and
 * pivot, while a mesh brings its own vertices, which are converted anew at each drawing and take
 * their texture from the material.
 */
#include "engine/render/Renderers.h"

namespace Engine {

Rect SpriteRenderer::LocalBounds() const {
  if (!_sprite) return {};
  const Vec2 size = _sprite->size / Sprite::PIXELS_PER_UNIT;
  // Flipping mirrors the pivot too, so that it stays on the origin: a width of 10 with the pivot
  // at 0.2 spans -2 to 8, and flipped -8 to 2.
  const Vec2 pivot{_isFlippedX ? 1 - _sprite->pivot.x : _sprite->pivot.x, _sprite->pivot.y};
  return {-size * pivot, size * (1.f - pivot)};
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!_sprite) return;
  Rect rect = LocalBounds();
  // Reversed edges make the picture run from right to left. This is a copy, so the bounds keep
  // their order.
  if (_isFlippedX) std::swap(rect.min.x, rect.max.x);
  painter.DrawSprite(*_sprite, rect, GetColor());
}

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", _sprite);
  fields("flipX", _isFlippedX);
}

Rect Mesh::Bounds() const {
  // Starting at the first vertex keeps the default rectangle out of the union.
  Rect bounds = vertices.empty() ? Rect() : Rect{vertices[0], vertices[0]};
  for (Vec2 vertex : vertices) bounds = bounds.Union({vertex, vertex});
  return bounds;
}

void Mesh::Describe(Fields& fields) {
  fields("vertices", vertices);
  fields("uvs", uvs);
  fields("triangles", triangles);
}

void MeshRenderer::Draw(Painter& painter) {
  std::vector<Vertex> vertices;
  for (size_t i = 0; i < _mesh.vertices.size(); ++i) {
    // A vertex without coordinates gets the texture's origin and a flat depth.
    const Vec3 uv = i < _mesh.uvs.size() ? _mesh.uvs[i] : Vec3(0, 0, 1);
    vertices.push_back({_mesh.vertices[i], {uv.x, uv.y}, GetColor(), uv.z});
  }
  // The painter's indices have 16 bits, so a mesh must not refer to vertices past 65535.
  const std::vector<uint16_t> indices(_mesh.triangles.begin(), _mesh.triangles.end());
  const TexturePtr& texture = GetMaterial().texture;
  if (texture) texture->SetRepeats(true);
  painter.DrawTriangles(texture.get(), vertices, indices);
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("mesh", _mesh);
}

}  // namespace Engine
