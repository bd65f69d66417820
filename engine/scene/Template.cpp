/*
 * Turns JSON trees into templates, and templates into live nodes. Load and Parse both pass through
 * Wrap, and each copy is built dormant from the same constant tree and activated only once its
 * fields are read.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Authored.h"
#include "engine/scene/NodeBuilder.h"

namespace Engine {
namespace {

TemplatePtr Wrap(const std::string& path, Json tree) {
  if (!tree.is_object()) return nullptr;
  // A nameless root is called after the last part of the path: "props/crate" gives "crate".
  // Without a slash, npos + 1 wraps to 0 and the whole path is used.
  if (!tree.contains("name")) tree["name"] = path.substr(path.find_last_of('/') + 1);
  return std::make_shared<Template>(path, std::move(tree));
}

Node& BuildDormant(const std::string& path, const Json& tree, Node* parent) {
  NodeBuilder builder("templates/" + path + ".json");
  Node& root = builder.AddTree(tree, parent);
  builder.ReadFields();
  return root;
}

}  // namespace

TemplatePtr Template::Load(const std::string& path) {
  // A template holds no picture or sound, only their names, so it is cheap to keep.
  static std::map<std::string, TemplatePtr> cache;
  if (const auto known = cache.find(path); known != cache.end()) return known->second;
  TemplatePtr loaded = Wrap(path, Authored::Load("templates", path, "templates"));
  // Only successes are kept, so a path that gave nothing is read again at the next call.
  if (loaded) cache[path] = loaded;
  return loaded;
}

TemplatePtr Template::Parse(std::string_view text, const std::string& source) {
  return Wrap(source, Authored::Parse(text, source, "templates"));
}

Template::Template(std::string path, Json tree)
    : _path(std::move(path)), _tree(std::make_unique<Json>(std::move(tree))) {}
// Defined here because freeing the tree needs the complete Json type.
Template::~Template() = default;

Node* Template::Instantiate(Node* parent) const {
  Node& root = BuildDormant(_path, *_tree, parent);
  NodeBuilder::Activate(root);
  return &root;
}

Node* Template::Instantiate(Node* parent, Vec2 worldPosition) const {
  Node& root = BuildDormant(_path, *_tree, parent);
  root.SetPosition(worldPosition);
  NodeBuilder::Activate(root);
  return &root;
}

}  // namespace Engine
