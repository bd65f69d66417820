/*
 * Works out world transforms late and sizes at once. A change marks a node and what is below it as
 * moved, and `WorldTransform` computes the matrix, parent first, when it is next asked for.
 * `UpdateSize` instead recomputes immediately, goes down for as long as sizes change, and then
 * notifies the components, children before parents.
 */
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// Under a mirrored parent, angles run the other way.
float Handedness(const Node* parent) { return parent && parent->WorldTransform().Determinant() < 0 ? -1 : 1; }

}  // namespace

void Node::MarkMoved() {
  // A node is worked out only after its parent, so below a marked node all are marked.
  if (std::exchange(_hasMoved, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

Vec2 Node::AnchorPoint() const {
  // The pivot picks the point between the anchors: 0.2 and 0.6 with a pivot of 0.5 give 0.4 of the
  // parent's rectangle.
  return _parent ? _parent->LocalRect().At(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2(0);
}

Affine Node::LocalTransform() const {
  Affine local = Affine::From(LocalPosition(), _rotation, _scale);
  if (_turnAboutY != 0) {
    // A turn of 60 degrees halves the width, and 180 gives -1, a mirror image. The origin is left
    // alone, so the node turns in place.
    const float narrowing = std::cos(Radians(_turnAboutY));
    local.x.x *= narrowing;
    local.y.x *= narrowing;
  }
  return local;
}

const Affine& Node::WorldTransform() const {
  if (_hasMoved) {
    _world = _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
    _hasMoved = false;
  }
  return _world;
}

void Node::SetPosition(Vec2 position) {
  // Under a flattened parent every local position is the same place; the present one is as good as any.
  if (_parent && _parent->WorldTransform().Determinant() == 0) return;
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Node::SetLocalRotation(float degrees) {
  _rotation = degrees;
  MarkMoved();
}

float Node::Rotation() const { return (_parent ? _parent->Rotation() : 0) + Handedness(_parent) * _rotation; }

void Node::SetRotation(float degrees) {
  // The factor is 1 or -1 and so its own inverse. Under a mirrored parent at 30 degrees, asking
  // for 20 stores 10, and `Rotation` gives 30 - 10 = 20.
  SetLocalRotation(Handedness(_parent) * (degrees - (_parent ? _parent->Rotation() : 0)));
}

void Node::SetTurnAboutY(float degrees) {
  _turnAboutY = degrees;
  MarkMoved();
}

void Node::SetLocalScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) MarkMoved();
}

Vec2 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void Node::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(_anchoredPosition, position) != position) MarkMoved();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  // Needed besides `UpdateSize`, which returns early when the size stays the same, as when both
  // anchors move together.
  MarkMoved();
  UpdateSize(false);
}

void Node::SetPivot(Vec2 pivot) {
  // The size is unchanged but the rectangle shifts round the origin, so the update is forced.
  if (std::exchange(_pivot, pivot) != pivot) UpdateSize(true);
}

void Node::SetSizeDelta(Vec2 delta) {
  if (std::exchange(_sizeDelta, delta) == delta) return;
  UpdateSize(false);
  // A resize that comes down from the parent does not pass here, so the parent is not notified of
  // its own change.
  if (_parent && _isActive) _parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets of 10 and 50 with a pivot of 0.5 give position 30 and size delta 40.
  SetAnchoredPosition(min + (max - min) * _pivot);
  SetSizeDelta(max - min);
}

void Node::Stretch() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(0), Vec2(0));
}

void Node::UpdateSize(bool hasRectChanged) {
  const Vec2 size = (_parent ? _parent->_size * (_anchorMax - _anchorMin) : Vec2(0)) + _sizeDelta;
  if (std::exchange(_size, size) == size && !hasRectChanged) return;
  MarkMoved();
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateSize(false);
  Notify(&Component::OnRectChanged);
}

}  // namespace Engine
