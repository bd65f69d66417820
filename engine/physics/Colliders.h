#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A collider of a width and a height, centred on its offset. Field: "size"; without one it starts at its node's size.
class SizedCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return _size.value_or(GetNode().Size()); }
  void SetSize(Vec2 size);

  void Describe(Fields& fields) override;

 private:
  static constexpr float MAX_SIZE = 1e7f;

  void OnCreate() override { _size = Size(); }

  std::optional<Vec2> _size;
};

///     "BoxCollider2D": { "size": [40, 400], "offset": [0, -20] }
class BoxCollider2D final : public SizedCollider2D {
  std::vector<Path> LocalPaths() const override;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider2D final : public SizedCollider2D {
  std::vector<Path> LocalPaths() const override;
};

///     "CircleCollider2D": { "radius": 60 }
class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);

  void Describe(Fields& fields) override;

 private:
  std::vector<Path> LocalPaths() const override;

  float _radius = 0.5f;
};

/// Any polygons. Made without paths, it takes the outline of the sprite that its node shows at that time.
///
///     "PolygonCollider2D": { "paths": [[[-1, 0], [1, 0], [0, 2]]] }
class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Path>& Paths() const { return _paths; }
  void SetPaths(std::vector<Path> paths);

  /// Follows the visible part of a sprite that is drawn over `rect`, in the node's coordinates.
  void FitToSprite(const Sprite& sprite, const Rect& rect);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  std::vector<Path> LocalPaths() const override { return _paths; }

  std::vector<Path> _paths;
};

}  // namespace Engine
