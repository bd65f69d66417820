#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

/// A loaded scene: the owner of root nodes.
class Scene final : public Object {
 public:
  Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

  const std::string& Name() const { return _name; }
  int BuildIndex() const { return _buildIndex; }
  std::vector<Node*> Roots() const;
  Node* FindRoot(std::string_view name) const;

 private:
  friend class Node;
  friend class NodeBuilder;
  friend class World;

  std::string _name;
  int _buildIndex;
  std::vector<std::unique_ptr<Node>> _roots;
};

enum class LoadMode { Single, Additive };

/// The state of a requested load or unload.
struct SceneChange {
  bool isDone = false;
  /// There is no such scene. It is then done from the start, and the error is logged.
  bool hasFailed = false;

  float Progress() const { return isDone ? 1 : 0; }
};
using SceneChangePtr = std::shared_ptr<const SceneChange>;

/// Loads scenes/NAME.json. The build order is the list "scenes" of data/Engine.json. Every change takes effect
/// between this frame and the next.
class Scenes final {
 public:
  /// After the new scene's creation steps and before its first-frame steps.
  static inline Event<Scene&, LoadMode> OnLoaded;
  /// After its nodes are destroyed.
  static inline Event<Scene&> OnUnloaded;

  static SceneChangePtr Load(const std::string& name, LoadMode mode = LoadMode::Single);
  static SceneChangePtr Load(int buildIndex, LoadMode mode = LoadMode::Single);
  static SceneChangePtr Unload(const std::string& name);

  /// The scene that new roots join: the last one loaded singly, unless another was chosen.
  static Scene& Active();
  static void SetActive(Scene& scene);
  /// In load order.
  static std::vector<Scene*> Loaded();
  static Scene* Find(std::string_view name);
  /// A load of it is requested and has not happened yet.
  static bool IsLoading(std::string_view name);
  static const std::vector<std::string>& BuildOrder();

  /// The roots of the loaded scenes and, last, those kept across loads.
  static std::vector<Node*> AllRoots();
  /// The first active node of that name anywhere.
  static Node* FindNode(std::string_view name);
  /// The components of a type on all active nodes, in tree order.
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (Node* root : AllRoots()) {
      if (!root->IsActive()) continue;
      for (T* found : root->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
  }

  /// For the frame loop.
  static void ApplyChanges();
};

}  // namespace Engine
