/*
 * Keeps the tree of nodes: ownership, order among siblings, active state and calls to components.
 * A node is owned by its parent's list of children or, as a root, by its scene's list of roots,
 * and Siblings picks the right one from `_parent` and `_scene`. Changes to the tree first bring
 * the links and flags up to date and then run component code, which may change the tree again.
 */
#include "engine/scene/Node.h"

#include <nlohmann/json.hpp>

#include "engine/scene/NodeBuilder.h"
#include "engine/scene/World.h"

namespace Engine {

Node* Node::Create(std::string name, Node* parent) {
  Node& node = NodeBuilder::Attach(std::move(name), parent);
  NodeBuilder::Activate(node);
  return &node;
}

Node* Node::Clone(Node* parent) const { return &NodeBuilder::Copy(*this, parent); }
void Node::Destroy(float delay) { World::QueueDestruction(*this, delay); }
bool Node::IsDoomed() const { return _isDoomed || (_parent && _parent->IsDoomed()); }

void Node::KeepAcrossScenes() {
  if (_parent) SetParent(nullptr);
  if (_scene == &World::Kept()) return;
  // Siblings goes through `_scene`, so the node must leave the old list before `_scene` changes.
  const auto place = Siblings().begin() + SiblingIndex();
  World::Kept()._roots.push_back(std::move(*place));
  Siblings().erase(place);
  _scene = &World::Kept();
}

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Node::SetActive(bool isActive) {
  if (std::exchange(_isActiveSelf, isActive) == isActive) return;
  UpdateActive();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Node::UpdateActive() {
  // Every flag is right before the first step runs.
  std::vector<Component*> affected;
  // Stops at a node whose state stays the same, since its descendants depend on it and on their
  // own flags, neither of which changed.
  const auto mark = [&affected](const auto& self, Node& node) {
    const bool isActive = node._isActiveSelf && (!node._parent || node._parent->_isActive);
    if (std::exchange(node._isActive, isActive) == isActive) return;
    for (const auto& component : node._components) affected.push_back(component.get());
    for (const auto& child : node._children) self(self, *child);
  };
  mark(mark, *this);
  for (Component* component : affected) component->Settle();
}

void Node::Notify(void (Component::*notice)()) {
  // Counts by index because a notice may add components, which can move the vector's storage. The
  // components themselves stay where they are.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (component._isCreated && !component._isEnded) Log::Guarded([&] { (component.*notice)(); });
  }
}

Scene& Node::GetScene() const { return _parent ? _parent->GetScene() : *_scene; }
Node::Owned& Node::Siblings() const { return _parent ? _parent->_children : _scene->_roots; }

void Node::SetParent(Node* parent, bool keepsWorldTransform) {
  if (parent == _parent) return;
  // Without this the node would end up owning itself, cut off from its scene.
  if (parent && parent->IsWithin(this)) throw std::logic_error(Path() + " cannot become a child of itself");

  // Read before the move, while these still follow from the old parent.
  const Vec2 position = Position(), scale = WorldScale(), size = _size;
  const float rotation = Rotation();
  Node* oldParent = _parent;
  Scene& scene = GetScene();

  // `self` owns the node between the two lists. The first calls to Siblings need the old parent
  // and the last one the new, so the links change in between. The node becomes the last child.
  const auto place = Siblings().begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  Siblings().erase(place);
  _parent = parent;
  // Just roots carry a scene; GetScene finds it for the others by climbing to the root.
  _scene = parent ? nullptr : &scene;
  Siblings().push_back(std::move(self));

  MarkMoved();
  UpdateSize(false);
  if (keepsWorldTransform) {
    const Vec2 outer = parent ? parent->WorldScale() : Vec2(1);
    // A world scale of 2 under a parent scaled by 0.5 needs a local scale of 4. Under a zero scale
    // no local scale can restore it, so the old one stays.
    if (outer.x != 0 && outer.y != 0) SetLocalScale(scale / outer);
    SetSize(size);
    SetRotation(rotation);
    SetPosition(position);
  }
  UpdateActive();
  Notify(&Component::OnParentChanged);
  if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

// Names need not be unique: if the first child called "a" has no "b", the search for "a/b" goes on
// to the next "a". Inactive nodes are found too.
Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node* ancestorOrSelf) const {
  return this == ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this, &std::unique_ptr<Node>::get) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
  const auto from = Siblings().begin() + SiblingIndex();
  const auto to = Siblings().begin() + std::clamp(index, 0, static_cast<int>(Siblings().size()) - 1);
  if (from == to) return;
  // Rotating shifts the nodes in between by one and keeps their order. In A B C D, moving A to 2
  // gives B C A D, and moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

// One past the end, which SetSiblingIndex clamps to the last place.
void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Component* Node::Add(std::unique_ptr<Component> component) {
  Component* added = _components.emplace_back(std::move(component)).get();
  added->_node = this;
  // Needs the component stored and linked to its node, as OnCreate may run in here. It may also
  // add further components, so `added` is a pointer to the component and not to its slot.
  added->Settle();
  return added;
}

// The starting node's components are visited even if it is inactive; the flag concerns the nodes
// below it.
void Node::VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
  for (const auto& component : _components) visit(*component);
  for (const auto& child : _children) {
    if (includeInactive || child->_isActiveSelf) child->VisitComponents(includeInactive, visit);
  }
}

bool Node::HasOperation(std::string_view name) const {
  return std::ranges::any_of(_components, [name](const auto& c) { return Fields::Of(*c).FindOperation(name); });
}

bool Node::Invoke(std::string_view name) { return Invoke(name, Json()); }

bool Node::Invoke(std::string_view name, const Json& argument) {
  bool isKnown = false;
  // The count is taken beforehand, so components that an operation adds are not called in the same
  // round.
  for (size_t i = 0, count = _components.size(); i < count; ++i) {
    const Fields fields = Fields::Of(*_components[i]);
    if (const auto* operation = fields.FindOperation(name)) {
      // Set before the call: the result tells that the operation exists, not that it succeeded.
      isKnown = true;
      Log::Guarded([&] { operation->call(argument); });
    }
  }
  return isKnown;
}

}  // namespace Engine
