#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace Engine {

class Template;
using TemplatePtr = std::shared_ptr<const Template>;

/// A tree of nodes described in JSON, from which copies are made. CONTRIBUTING.md gives the format.
class Template final {
 public:
  /// Reads templates/`path`.json. None, silently, when there is no such file.
  static TemplatePtr Load(const std::string& path);
  /// Reads JSON text; `source` names it in error lines.
  static TemplatePtr Parse(std::string_view text, const std::string& source);

  Template(std::string path, Json tree);
  ~Template();

  const std::string& Path() const { return _path; }

  /// Makes a copy with its authored local transform under `parent`, or as a root of the active scene.
  Node* Instantiate(Node* parent = nullptr) const;
  /// The same, standing at a world position before its creation steps run.
  Node* Instantiate(Node* parent, Vec2 worldPosition) const;
  /// Gives the component of the copy's root.
  template <class T>
  T* Instantiate(Node* parent = nullptr) const {
    return Instantiate(parent)->Get<T>();
  }

 private:
  std::string _path;
  std::unique_ptr<const Json> _tree;
};

}  // namespace Engine
