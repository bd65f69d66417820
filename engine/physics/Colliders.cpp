/*
 * Turns the fields of each collider shape into local paths, from which Collider2D builds the world
 * outline. Setters mark the shape as changed, and the paths are made again at the next reading. A
 * polygon without paths of its own takes them once from its node's sprite.
 */
#include "engine/physics/Colliders.h"

#include <glm/common.hpp>

#include "engine/physics/SpriteTracing.h"
#include "engine/render/Image.h"
#include "engine/render/Renderers.h"

namespace Engine {

void SizedCollider2D::SetSize(Vec2 size) {
  // Callers double their sizes without end, and an infinite outline would touch nothing.
  _size = glm::clamp(size, -MAX_SIZE, MAX_SIZE);
  MarkReshaped();
}

void SizedCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("size", _size);
}

std::vector<Path> BoxCollider2D::LocalPaths() const {
  const Vec2 half = Size() / 2.f;
  // A size of 40 by 400 gives corners from (-20, -200) to (20, 200).
  return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

std::vector<Path> CapsuleCollider2D::LocalPaths() const { return {CapsulePath(Size())}; }

void CircleCollider2D::SetRadius(float radius) {
  _radius = radius;
  MarkReshaped();
}

void CircleCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("radius", _radius);
}

// With equal sides a capsule has no straight part left and is a circle: a radius of 60 asks for
// 120 by 120.
std::vector<Path> CircleCollider2D::LocalPaths() const { return {CapsulePath(Vec2(2 * _radius))}; }

void PolygonCollider2D::SetPaths(std::vector<Path> paths) {
  _paths = std::move(paths);
  MarkReshaped();
}

void PolygonCollider2D::FitToSprite(const Sprite& sprite, const Rect& rect) {
  std::vector<Path> paths = TraceSprite(sprite);
  for (Path& path : paths) {
    for (Vec2& corner : path) corner = rect.At(corner);
  }
  SetPaths(std::move(paths));
}

void PolygonCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("paths", _paths);
}

void PolygonCollider2D::OnCreate() {
  // Paths that were given win over the sprite.
  if (!_paths.empty()) return;
  if (const auto* renderer = GetNode().Get<SpriteRenderer>(); renderer && renderer->GetSprite()) {
    Rect rect = renderer->LocalBounds();
    // Swapping the sides mirrors the outline along with the picture.
    if (renderer->IsFlippedX()) std::swap(rect.min.x, rect.max.x);
    FitToSprite(*renderer->GetSprite(), rect);
  } else if (const auto* image = GetNode().Get<Image>(); image && image->GetSprite()) {
    FitToSprite(*image->GetSprite(), GetNode().LocalRect());
  }
}

}  // namespace Engine
