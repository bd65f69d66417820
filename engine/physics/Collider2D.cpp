/*
 * Rebuilds a collider's world outline when it is read after a change of shape or transform, and
 * keeps the collider listed in Physics2D while it is enabled.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2D.h"

namespace Engine {

void Collider2D::SetOffset(Vec2 offset) {
  _offset = offset;
  MarkReshaped();
}

const Outline& Collider2D::WorldOutline() const {
  const Affine& transform = GetNode().WorldTransform();
  if (_isReshaped || transform != _outlineTransform) {
    // The offset applies before the node's transform, so it turns and scales with the node.
    _outline = Outline(LocalPaths(), transform * Affine{.origin = _offset});
    _outlineTransform = transform;
    _isReshaped = false;
    _hasChanged = true;
  }
  return _outline;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return std::ranges::find(_touching, &other) != _touching.end();
}

void Collider2D::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("offset", _offset);
}

void Collider2D::OnEnable() { Physics2D::Add(*this); }

void Collider2D::OnDisable() { Physics2D::Remove(*this); }

}  // namespace Engine
