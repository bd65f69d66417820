#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// Makes trees of nodes, from JSON or from a live tree. They stay dormant, with no step run, until activated.
class NodeBuilder final {
 public:
  /// An empty dormant node under `parent`, or as a root of the active scene.
  static Node& Attach(std::string name, Node* parent);
  static void Activate(Node& node);
  using ComponentFilter = bool (*)(const Component&);
  /// An activated deep copy; with a filter, of only the components that it keeps.
  static Node& Copy(const Node& original, Node* parent, ComponentFilter keeps = nullptr);

  /// `source` names the file in error lines.
  explicit NodeBuilder(std::string source) : _source(std::move(source)) {}

  /// Makes the nodes and components of one tree. The JSON must outlive `ReadFields`.
  Node& AddTree(const Json& json, Node* parent);
  /// Sets the components' fields, once every tree that they may refer to is added.
  void ReadFields();

 private:
  struct Pending {
    Component* component;
    const Json* fields;
  };

  static void CopyShape(const Node& original, Node& copy, ComponentFilter keeps,
                        std::map<const Object*, Object*>& copies);

  Node& AddNode(const Json& json, Node* parent);
  void ReadKey(Node& node, const std::string& key, const Json& value);
  void AddComponents(Node& node, const Json& components);
  Object* Resolve(Node& from, std::string_view path, ReadContext::Accepts accepts) const;
  void Report(const Node& node, const std::string& subject, const std::string& fault) const;

  std::string _source;
  std::vector<Node*> _roots;
  std::vector<Pending> _pending;
};

}  // namespace Engine
