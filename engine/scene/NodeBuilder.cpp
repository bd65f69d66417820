/*
 * Builds subtrees in two passes, because components may refer to nodes and components that are
 * made later. For JSON, `AddTree` makes the nodes, sets their shape and queues each component with
 * its fields; `ReadFields` then fills the queue, resolving paths against the finished trees.
 * `Copy` does likewise with a live tree: first shapes and bare components, then fields, through a
 * map from originals to copies. It activates its result itself, while a tree from JSON waits for
 * `Activate`. A `FieldError` is logged for its key or component, and reading goes on.
 */
#include "engine/scene/NodeBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

/// The node itself or its first component that a field can hold.
Object* Pick(Node* node, ReadContext::Accepts accepts) {
  // A null node ends here too, so callers may pass a missing parent or a failed `Find` straight
  // in.
  if (!node || accepts(node)) return node;
  for (const auto& component : node->Components()) {
    if (accepts(component.get())) return component.get();
  }
  return nullptr;
}

/// Breadth first, so that the nearest of two nodes with one name wins.
Object* Search(std::vector<Node*> queue, std::string_view path, ReadContext::Accepts accepts) {
  // Without a slash this is `npos`, and the whole path is the name. "Panel/Title" is matched as
  // "Panel" here, and `Find` looks for "Title" from there.
  const size_t slash = path.find('/');
  for (size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    if (node->Name() == path.substr(0, slash)) {
      // A node with the right name but nothing that the field accepts does not end the search,
      // since a later one may still serve.
      if (Object* found = Pick(slash == path.npos ? node : node->Find(path.substr(slash + 1)), accepts)) return found;
    }
    // The queue grows while it is walked, so the outer loop goes by index.
    for (int child = 0; child < node->ChildCount(); ++child) queue.push_back(node->Child(child));
  }
  return nullptr;
}

}  // namespace

Node& NodeBuilder::Attach(std::string name, Node* parent) {
  std::unique_ptr<Node> node(new Node);
  node->_name = std::move(name);
  node->_parent = parent;
  node->_scene = parent ? nullptr : &Scenes::Active();
  Node::Owned& siblings = node->Siblings();
  return *siblings.emplace_back(std::move(node));
}

void NodeBuilder::Activate(Node& node) {
  node.UpdateActive();
  if (node._parent) node._parent->Notify(&Component::OnChildrenChanged);
}

void NodeBuilder::CopyShape(const Node& original, Node& copy, ComponentFilter keeps,
                            std::map<const Object*, Object*>& copies) {
  copies[&original] = &copy;
  copy._tag = original._tag;
  copy._layer = original._layer;
  copy._isActiveSelf = original._isActiveSelf;
  copy._anchoredPosition = original._anchoredPosition;
  copy._anchorMin = original._anchorMin;
  copy._anchorMax = original._anchorMax;
  copy._pivot = original._pivot;
  copy._scale = original._scale;
  copy._rotation = original._rotation;
  copy._turnAboutY = original._turnAboutY;
  copy._sizeDelta = original._sizeDelta;
  // The fields above were written past their setters, so the size is still to be worked out. It
  // depends on the parent's size, which is settled by now because the walk goes from the top down.
  copy.UpdateSize(false);

  for (const auto& owned : original._components) {
    const Component& component = *owned;
    if (keeps && !keeps(component)) continue;
    // `typeid` of a reference gives the component's actual class, so the copy is made as that and
    // not as a plain `Component`.
    if (auto made = Registry::Make(typeid(component))) {
      copies[&component] = copy.Add(std::move(made));
    } else {
      Log::Error("{} cannot be copied: {} is not registered", original.Path(), Registry::NameOf(typeid(component)));
    }
  }
  for (Node* child : original.Children()) {
    // A copy that is made inside its own original does not copy itself.
    const bool isCopy = std::ranges::any_of(copies, [child](const auto& entry) { return entry.second == child; });
    if (!isCopy) CopyShape(*child, Attach(child->_name, &copy), keeps, copies);
  }
}

Node& NodeBuilder::Copy(const Node& original, Node* parent, ComponentFilter keeps) {
  std::map<const Object*, Object*> copies;
  Node& copy = Attach(original._name, parent);
  CopyShape(original, copy, keeps, copies);

  // References to objects outside the copied tree, and to components that were filtered out, are
  // not in the map and keep pointing at the originals.
  const Remap remap = [&copies](Object* object) {
    const auto found = copies.find(object);
    return found == copies.end() ? object : found->second;
  };
  original.VisitComponents(true, [&](Component& component) {
    // Skips what was filtered out or could not be made. A copy that lies inside its own original
    // is visited here as well, but it is no key of the map and is passed over.
    if (!copies.contains(&component)) return;
    Fields::Of(*static_cast<Component*>(copies[&component])).CopyFrom(Fields::Of(component), remap);
  });
  // Waits until all fields are copied, so that a component which looks at another one in the copy
  // finds it filled in.
  for (Component* component : copy.GetAllInChildren<Component>(true)) component->OnFieldsChanged();
  Activate(copy);
  return copy;
}

Node& NodeBuilder::AddTree(const Json& json, Node* parent) { return *_roots.emplace_back(&AddNode(json, parent)); }

Node& NodeBuilder::AddNode(const Json& json, Node* parent) {
  // The name is read like any other key, so a fault reported before that shows an empty name in
  // its path.
  Node& node = Attach("", parent);
  const auto read = [&](const std::string& key, const Json& value) {
    try {
      ReadKey(node, key, value);
    } catch (const FieldError& fault) {
      Report(node, key, fault.what());
    }
  };
  if (!json.is_object()) {
    // The node is already attached and stays in the tree, empty.
    Report(node, "node", "expected an object");
    return node;
  }

  // Margins depend on the pivot, and children on the rectangle, whatever order the file has.
  static const std::vector<std::string> LAST = {"stretch", "components", "children"};
  for (const auto& [key, value] : json.items()) {
    if (std::ranges::find(LAST, key) == LAST.end()) read(key, value);
  }
  for (const std::string& key : LAST) {
    if (const auto value = json.find(key); value != json.end()) read(key, *value);
  }
  return node;
}

void NodeBuilder::ReadKey(Node& node, const std::string& key, const Json& value) {
  if (key == "name") return ReadValue(value, node._name);
  if (key == "active") return ReadValue(value, node._isActiveSelf);
  if (key == "tag") return ReadValue(value, node._tag);
  if (key == "layer") return ReadValue(value, node._layer);
  if (key == "position") return node.SetAnchoredPosition(ValueOf<Vec2>(value));
  if (key == "rotation") return node.SetLocalRotation(ValueOf<float>(value));
  if (key == "turnAboutY") return node.SetTurnAboutY(ValueOf<float>(value));
  if (key == "scale") return node.SetLocalScale(ValueOf<Vec2>(value));
  if (key == "size") return node.SetSizeDelta(ValueOf<Vec2>(value));
  if (key == "pivot") return node.SetPivot(ValueOf<Vec2>(value));
  if (key == "anchor") return node.SetAnchors(ValueOf<Vec2>(value), ValueOf<Vec2>(value));
  // Each of these two keys keeps the other bound, so they may come in either order.
  if (key == "anchorMin") return node.SetAnchors(ValueOf<Vec2>(value), node._anchorMax);
  if (key == "anchorMax") return node.SetAnchors(node._anchorMin, ValueOf<Vec2>(value));
  if (key == "components") return AddComponents(node, value);
  if (key == "stretch") {
    if (value == false) return;
    // Margins are insets from the parent's edges. With 10, 20, 30 and 40 the offsets are (10, 20)
    // and (-30, -40), so the size delta is (-40, -60) and a parent of 100 by 100 gives a node of
    // 60 by 40.
    const Vec4 margins = value == true ? Vec4(0) : ValueOf<Vec4>(value);
    node.Stretch();
    return node.SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
  }
  if (key != "children") throw FieldError("there is no such key");
  for (size_t i = 0; i < JsonAccess::ArraySize(value); ++i) AddNode(value[i], &node);
}

void NodeBuilder::AddComponents(Node& node, const Json& components) {
  JsonAccess::ForEachMember(components, [&](const std::string& name, const Json& fields) {
    // A null in place of the fields leaves the component out.
    if (fields.is_null()) return;
    // What follows "#" only keeps the keys distinct, so that one node can have several components
    // of a class: "Image" and "Image#2" both make an `Image`.
    auto component = Registry::Make(name.substr(0, name.find('#')));
    if (!component) return Report(node, name, "there is no such component");
    // The queue holds a plain pointer to the component, so the node must live until `ReadFields`
    // is done.
    _pending.push_back({node.Add(std::move(component)), &fields});
  });
}

void NodeBuilder::ReadFields() {
  for (const auto& [component, fields] : _pending) {
    Node& node = component->GetNode();
    const auto resolve = [&](const std::string& path, ReadContext::Accepts accepts) {
      return Resolve(node, path, accepts);
    };
    try {
      Fields::Of(*component).Read(*fields, {.resolve = resolve});
    } catch (const FieldError& fault) {
      Report(node, Registry::NameOf(typeid(*component)), fault.what());
    }
  }
  // Runs as a second loop so that each component is told only after all fields are set. One whose
  // fields could not be read is told too.
  for (const Pending& pending : _pending) {
    try {
      pending.component->OnFieldsChanged();
    } catch (const std::exception& fault) {
      Report(pending.component->GetNode(), Registry::NameOf(typeid(*pending.component)), fault.what());
    }
  }
}

Object* NodeBuilder::Resolve(Node& from, std::string_view path, ReadContext::Accepts accepts) const {
  if (path == ".") return Pick(&from, accepts);
  if (path == "..") return Pick(from.Parent(), accepts);
  // Each "../" moves the starting point up one node, and the rest is resolved as if written there.
  // Above a root there is nothing to find.
  if (path.starts_with("../")) return from.Parent() ? Resolve(*from.Parent(), path.substr(3), accepts) : nullptr;

  // Widens the search one level at a time, so the closest match wins. From Row in Panel in Menu,
  // "Title" is looked for below Row, then below Panel, then below Menu.
  for (Node* scope = &from;; scope = scope->Parent()) {
    if (Object* found = Search(scope->Children(), path, accepts)) return found;
    // The climb ends at the root of an added tree, even if that hangs under a live parent. The
    // last search covers all added trees and can match their roots by name.
    if (std::ranges::find(_roots, scope) != _roots.end() || !scope->Parent()) return Search(_roots, path, accepts);
  }
}

void NodeBuilder::Report(const Node& node, const std::string& subject, const std::string& fault) const {
  Log::Error("{}: node {}: {}: {}", _source, node.Path(), subject, fault);
}

}  // namespace Engine
