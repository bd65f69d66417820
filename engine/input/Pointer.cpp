/*
 * Ranks what lies under a point by walking the draw list backwards, since what is drawn last is in
 * front. Graphics are tested here against their clip and rectangle. Raycasters have already tested
 * their own nodes, which only need a place in that order.
 */
#include "engine/input/Pointer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

bool Covers(const DrawList& list, const DrawList::Item& item, Vec2 screenPoint) {
  const Affine toScreen = list.WorldToScreen(item) * item.node->WorldTransform();
  // The determinant is checked because the inverse of a flattened map takes every point to the
  // origin, which the rectangle may well contain.
  return item.clip.Contains(screenPoint) && std::isnormal(toScreen.Determinant()) &&
         item.node->LocalRect().Contains(toScreen.Inverse().Point(screenPoint));
}

/// A collider stands as far in front as the picture that it belongs to, which may be on a child.
const Node* ShownBy(const Node& node) {
  const auto* renderer = node.GetInChildren<Renderer>();
  return renderer && renderer->IsRunning() && !node.Get<Drawable>() ? &renderer->GetNode() : &node;
}

}  // namespace

std::vector<Node*> RaycastAll(Vec2 screenPoint) {
  std::vector<Node*> offered;
  for (Raycaster* raycaster : Scenes::FindAll<Raycaster>()) {
    if (raycaster->IsRunning()) raycaster->Raycast(screenPoint, offered);
  }
  std::vector<const Node*> places;
  for (const Node* node : offered) places.push_back(ShownBy(*node));

  const DrawList list;
  std::vector<Node*> hits;
  const auto add = [&hits](Node* node) {
    // A node can come up through several items or raycasters; the first and front-most place
    // counts.
    if (std::ranges::find(hits, node) == hits.end()) hits.push_back(node);
  };
  for (auto item = list.Items().rbegin(); item != list.Items().rend(); ++item) {
    if (item->takesTouches && Covers(list, *item, screenPoint)) add(item->node);
    for (size_t i = 0; i < offered.size(); ++i) {
      // An offered node whose place has no item in the draw list never becomes a hit.
      if (places[i] == item->node) add(offered[i]);
    }
  }
  return hits;
}

}  // namespace Engine
