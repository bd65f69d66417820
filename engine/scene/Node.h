#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Scene;

/// An object of a scene: a place in the tree, a transform, a rectangle and components.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle. Its size is the distance
/// between them plus the size delta, and its pivot, which is the node's origin, stands at the anchored position from
/// them. With the default anchors and a centred parent, anchored and local position are the same.
class Node final : public Object {
 public:
  /// Makes an empty node under `parent`, or as a root of the active scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  /// A deep copy of the described fields with inner references remapped, keeping the local transform.
  Node* Clone(Node* parent) const;
  /// At the frame's end, with everything that is under it by then.
  void Destroy(float delay = 0);
  /// `Destroy` was called for this frame, on it or on a node above.
  bool IsDoomed() const;
  /// Makes it a root that outlives scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  /// The name of its trigger layer; empty is the default layer.
  const std::string& Layer() const { return _layer; }
  void SetLayer(std::string layer) { _layer = std::move(layer); }

  bool IsActiveSelf() const { return _isActiveSelf; }
  /// It and all above it are active.
  bool IsActive() const { return _isActive; }
  void SetActive(bool isActive);

  // The tree.

  Scene& GetScene() const;
  Node* Parent() const { return _parent; }
  /// Becomes the last child of `parent`; none makes it a root.
  void SetParent(Node* parent, bool keepsWorldTransform = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// None when out of range.
  Node* Child(int index) const { return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr; }
  /// A copy of the list, safe to walk while changing the tree.
  std::vector<Node*> Children() const;
  /// The node at a path of names below this one, like "Panel/Title".
  Node* Find(std::string_view path) const;
  bool IsWithin(const Node* ancestorOrSelf) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Components. A search by type finds subclasses and interfaces too.

  template <class T>
  T* Add() {
    return static_cast<T*>(Add(std::make_unique<T>()));
  }
  /// For a component whose fields are to be set before its creation step.
  Component* Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAdd() {
    T* found = Get<T>();
    return found ? found : Add<T>();
  }
  /// On this node or the nearest above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  /// On this node or below it, in tree order. Children that are switched off are skipped unless asked for.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    T* found = Get<T>();
    for (int i = 0; i < ChildCount() && !found; ++i) {
      if (includeInactive || Child(i)->_isActiveSelf) found = Child(i)->GetInChildren<T>(includeInactive);
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    VisitComponents(includeInactive, [&all](Component& component) {
      if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  void VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;

  bool HasOperation(std::string_view name) const;
  /// Calls the named operation on each component that lists it. False when none does.
  bool Invoke(std::string_view name);
  bool Invoke(std::string_view name, const Json& argument);

  // The transform. Angles are degrees, counter-clockwise.

  Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  Vec2 Position() const { return WorldTransform().origin; }
  void SetPosition(Vec2 position);
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees);
  float Rotation() const;
  void SetRotation(float degrees);
  /// The turn about the upright axis, seen flat: 180 mirrors.
  float TurnAboutY() const { return _turnAboutY; }
  void SetTurnAboutY(float degrees);
  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  /// The product of the scales from the root down.
  Vec2 WorldScale() const;

  Affine LocalTransform() const;
  const Affine& WorldTransform() const;
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Point(local); }
  /// Under an overlay canvas world points are screen pixels, so this also takes a pointer's position.
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Point(world); }

  // The rectangle.

  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  /// Keeps the anchored position and the size delta, so the node moves.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  /// Keeps the anchored position, so the rectangle moves round the origin.
  void SetPivot(Vec2 pivot);
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return _size; }
  /// Sets the size delta that gives this size with the current anchors.
  void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + (size - _size)); }
  /// The corners, measured from their anchors.
  Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Covers the parent's rectangle.
  void Stretch();
  Rect LocalRect() const { return {-_size * _pivot, _size * (1.f - _pivot)}; }
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

 private:
  friend class NodeBuilder;
  friend class World;
  using Owned = std::vector<std::unique_ptr<Node>>;

  Node() = default;

  Owned& Siblings() const;
  Vec2 AnchorPoint() const;
  void MarkMoved();
  void UpdateSize(bool hasRectChanged);
  void UpdateActive();
  void Notify(void (Component::*notice)());

  std::string _name, _tag, _layer;
  Node* _parent = nullptr;
  Scene* _scene = nullptr;  // Set on roots only.
  Owned _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec2 _anchoredPosition{0}, _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta{0}, _size{0}, _scale{1};
  float _rotation = 0, _turnAboutY = 0;
  mutable Affine _world;
  mutable bool _hasMoved = true;
  bool _isActiveSelf = true, _isActive = false, _isDoomed = false;
};

}  // namespace Engine
