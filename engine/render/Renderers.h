#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace Engine {

/// A sprite in a camera's world, with its pivot on the node's origin. Fields: "sprite", "flipX".
class SpriteRenderer final : public Renderer {
 public:
  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  bool IsFlippedX() const { return _isFlippedX; }
  void SetFlippedX(bool isFlipped) { _isFlippedX = isFlipped; }

  /// The sprite's whole native rectangle.
  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  SpritePtr _sprite;
  bool _isFlippedX = false;
};

struct Mesh final {
  std::vector<Vec2> vertices;
  /// One a vertex: u and v divided by depth, and the reciprocal depth (1 for a flat picture).
  std::vector<Vec3> uvs;
  std::vector<int> triangles;

  Rect Bounds() const;
  void Describe(Fields& fields);
};

/// Triangles with the material's texture. Field: "mesh", with "vertices", "uvs" and "triangles".
class MeshRenderer final : public Renderer {
 public:
  const Mesh& GetMesh() const { return _mesh; }
  void SetMesh(Mesh mesh) { _mesh = std::move(mesh); }

  Rect LocalBounds() const override { return _mesh.Bounds(); }
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  Mesh _mesh;
};

}  // namespace Engine
