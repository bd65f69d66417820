#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

/// Finds the contacts between the running colliders. Only those that moved or changed are tested again.
///
/// Every layer meets every other, unless data/Engine.json limits it to a list. The default layer is "Default" there:
///
///     "triggerLayerMeetsOnly": { "MoveZones": ["Finger"], "Finger": ["MoveZones"], "Buttons": [] }
class Physics2D final {
 public:
  Physics2D() = delete;

  /// The running colliders over a world point, in the order in which they were enabled. The world is flat, so this is
  /// also what a ray from the camera hits.
  static std::vector<Collider2D*> OverlapPoint(Vec2 point);

  /// The name of a node's layer, the default one included.
  static const std::string& LayerOf(const Node& node);

  /// Sets a layer's list.
  static void LimitLayer(const std::string& layer, std::vector<std::string> meetsOnly);

  /// For the frame loop: one fixed step.
  static void Step();

 private:
  friend class Collider2D;

  static void Add(Collider2D& collider);
  static void Remove(Collider2D& collider);
  static void MarkChanges();
  static bool Meet(const Collider2D& a, const Collider2D& b);
  static void FindEnds();
  static void FindBegins();
  static void ContinueContact(size_t index);
  static void EndContact(size_t index);
  static void Notify(const Collider2D& collider, void (Component::*notice)(Collider2D&), Collider2D& other);
};

}  // namespace Engine
