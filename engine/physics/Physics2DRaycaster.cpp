/*
 * Turns a screen point into the nodes of the colliders under it, through the camera on its own
 * node. Without a camera it hits nothing.
 */
#include "engine/physics/Physics2DRaycaster.h"

#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Engine {

void Physics2DRaycaster::Raycast(Vec2 screenPoint, std::vector<Node*>& hits) {
  // A node with two colliders under the point is added twice.
  for (const Collider2D* collider : CollidersAt(screenPoint)) hits.push_back(&collider->GetNode());
}

void Physics2DRaycaster::Describe(Fields& fields) {
  Raycaster::Describe(fields);
  fields("ignoredLayers", _ignoredLayers);
  fields("maxRayIntersections", _maxRayIntersections);
}

std::vector<Collider2D*> Physics2DRaycaster::CollidersAt(Vec2 screenPoint) const {
  const Camera* camera = GetNode().Get<Camera>();
  if (!camera) return {};
  std::vector<Collider2D*> hits = Physics2D::OverlapPoint(camera->ScreenToWorld(screenPoint));
  std::erase_if(hits, [this](const Collider2D* hit) {
    return std::ranges::count(_ignoredLayers, Physics2D::LayerOf(hit->GetNode())) > 0;
  });
  // Cut after the ignored layers are gone, so they use up no places: of five hits with two
  // ignored, a limit of 2 keeps the first two of the remaining three.
  if (_maxRayIntersections > 0 && std::ssize(hits) > _maxRayIntersections) hits.resize(_maxRayIntersections);
  return hits;
}

}  // namespace Engine
