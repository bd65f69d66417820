#pragma once

#include <vector>

#include "engine/physics/Outline.h"
#include "engine/scene/Node.h"

namespace Engine {

/// A trigger area that follows its node, under a canvas as well. When it meets another, the running components of both
/// nodes get `OnTriggerBegin`, then `OnTriggerStay` in each further fixed step, then `OnTriggerEnd`. Disabling or
/// destroying it ends its contacts at once. The shapes are in Colliders.h. Field: "offset".
class Collider2D : public Component {
 public:
  /// The tag of its node.
  const std::string& Tag() const { return GetNode().Tag(); }

  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset);

  /// These see the shape as it is now, also between two steps.
  const Outline& WorldOutline() const;
  const Rect& WorldBounds() const { return WorldOutline().Bounds(); }
  bool Contains(Vec2 worldPoint) const { return WorldOutline().Contains(worldPoint); }

  /// As of the latest step.
  bool IsTouching(const Collider2D& other) const;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { MarkReshaped(); }

 protected:
  /// The shape in the node's coordinates, without the offset.
  virtual std::vector<Path> LocalPaths() const = 0;
  void MarkReshaped() { _isReshaped = true; }

 private:
  friend class Physics2D;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { _hasChanged = true; }

  Vec2 _offset{0};

  mutable Outline _outline;
  mutable Affine _outlineTransform;
  mutable bool _isReshaped = true;
  /// Its contacts have to be looked at again in the next step.
  mutable bool _hasChanged = true;

  std::string _steppedLayer;
  /// The node of its `TriggerBody`, or else its own.
  Ref<Node> _body;
  std::vector<const Collider2D*> _touching;
};

/// Makes the colliders on and under its node parts of one thing: they do not meet each other, and the components of
/// this node hear of their contacts too.
class TriggerBody final : public Component {};

}  // namespace Engine
