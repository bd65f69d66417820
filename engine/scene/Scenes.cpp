/*
 * Queues scene loads and unloads and carries them out later as a batch. Load reads the scene's
 * JSON at once, Unload only checks the name, and both add to `requests`, which ApplyChanges works
 * through in order with Build and Remove. `active` names the scene that new roots join; Build and
 * Remove change it, and Active picks another when it is empty. The lookups go over the list that
 * World holds.
 */
#include "engine/scene/Scenes.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Authored.h"
#include "engine/assets/EngineSettings.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct Request {
  std::string name;
  /// None for an unload.
  std::optional<LoadMode> mode;
  std::shared_ptr<const Json> content;
  // Shared with whoever asked for the change: ApplyChanges sets `isDone` here and the caller sees
  // it through a pointer to const.
  std::shared_ptr<SceneChange> state = std::make_shared<SceneChange>();
};

std::vector<Request> requests;
Ref<Scene> active;

SceneChangePtr Fail(const std::string& name) {
  Log::Error("There is no scene [{}]", name);
  // This state is never queued, so it must be done from the start, or a caller waiting for
  // `isDone` would wait for ever.
  return std::make_shared<SceneChange>(SceneChange{.isDone = true, .hasFailed = true});
}

Scene& AddScene(const std::string& name) {
  const auto& order = Scenes::BuildOrder();
  const auto place = std::ranges::find(order, name);
  // The third name in the build order gets 2. A scene that is not listed gets -1 and can be loaded
  // by name only.
  const int buildIndex = place == order.end() ? -1 : static_cast<int>(place - order.begin());
  return *World::LoadedScenes().emplace_back(std::make_unique<Scene>(name, buildIndex));
}

void Remove(Scene& scene) {
  World::Empty(scene);
  auto& scenes = World::LoadedScenes();
  const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
  // The scene leaves the list first but lives until this function returns, so listeners get a
  // valid reference to a scene that Find no longer gives.
  const std::unique_ptr<Scene> removed = std::move(*place);
  scenes.erase(place);
  // Whatever a listener makes must not join the scene that is going.
  if (active == &scene) active = nullptr;
  Scenes::OnUnloaded(scene);
}

void Build(const Request& request) {
  // A Ref and not a plain pointer, because a Single load frees the old scenes below and the test
  // of `before` must then see that this one is gone.
  const Ref<Scene> before = active;
  if (request.mode == LoadMode::Single) {
    while (!World::LoadedScenes().empty()) Remove(*World::LoadedScenes().back());
  }
  Scene& scene = AddScene(request.name);
  // The builder is not told of the scene, so the new one must be active while its roots are added.
  // After an additive load the earlier scene is active again before any creation step runs, so
  // roots made by those steps join that one.
  active = &scene;
  NodeBuilder builder("scenes/" + request.name + ".json");
  for (const Json& root : request.content->at("children")) builder.AddTree(root, nullptr);
  builder.ReadFields();
  if (before) active = before;

  // Roots() gives a copy, so a creation step may add a root or move one to the kept scene, as a
  // Singleton does, without disturbing this loop.
  for (Node* root : scene.Roots()) NodeBuilder::Activate(*root);
  Scenes::OnLoaded(scene, *request.mode);
}

}  // namespace

std::vector<Node*> Scene::Roots() const {
  std::vector<Node*> roots;
  for (const auto& root : _roots) roots.push_back(root.get());
  return roots;
}

Node* Scene::FindRoot(std::string_view name) const {
  const auto found = std::ranges::find(_roots, name, &Node::Name);
  return found == _roots.end() ? nullptr : found->get();
}

SceneChangePtr Scenes::Load(const std::string& name, LoadMode mode) {
  auto content = std::make_shared<const Json>(Authored::Load("scenes", name, "templates"));
  // Build reads "children" without a check and relies on this test.
  if (!content->contains("children")) return Fail(name);
  return requests.emplace_back(Request{name, mode, std::move(content)}).state;
}

SceneChangePtr Scenes::Load(int buildIndex, LoadMode mode) {
  if (buildIndex < 0 || buildIndex >= std::ssize(BuildOrder())) return Fail(std::to_string(buildIndex));
  return Load(BuildOrder()[buildIndex], mode);
}

SceneChangePtr Scenes::Unload(const std::string& name) {
  // A scene whose load is still queued counts as known: requests run in order, so a Load followed
  // by an Unload in the same frame loads it and then removes it.
  if (!Find(name) && !IsLoading(name)) return Fail(name);
  return requests.emplace_back(Request{name}).state;
}

Scene& Scenes::Active() {
  // When the active scene has been removed, the one loaded earliest takes its place.
  if (!active) active = World::LoadedScenes().empty() ? &World::Kept() : World::LoadedScenes().front().get();
  Scene& scene = *active;
  // Between scenes new roots are kept, but that holder never stays the active scene.
  if (&scene == &World::Kept()) active = nullptr;
  return scene;
}

void Scenes::SetActive(Scene& scene) { active = &scene; }

std::vector<Scene*> Scenes::Loaded() {
  std::vector<Scene*> scenes;
  for (const auto& scene : World::LoadedScenes()) scenes.push_back(scene.get());
  return scenes;
}

Scene* Scenes::Find(std::string_view name) {
  // Nothing stops a scene from being loaded additively twice; the earliest copy is then the one
  // found, and the one that Unload removes.
  const auto found = std::ranges::find(World::LoadedScenes(), name, &Scene::Name);
  return found == World::LoadedScenes().end() ? nullptr : found->get();
}

bool Scenes::IsLoading(std::string_view name) {
  // Unloads are queued here too and are told apart by their missing mode. ApplyChanges empties the
  // queue before it builds, so this is already false for a scene during its own creation steps.
  return std::ranges::any_of(requests, [name](const Request& request) { return request.mode && request.name == name; });
}

const std::vector<std::string>& Scenes::BuildOrder() {
  static const std::vector<std::string> order = LoadEngineList("scenes");
  return order;
}

std::vector<Node*> Scenes::AllRoots() {
  std::vector<Node*> roots;
  for (Scene* scene : Loaded()) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  std::ranges::copy(World::Kept().Roots(), std::back_inserter(roots));
  return roots;
}

Node* Scenes::FindNode(std::string_view name) {
  // Searches depth first, and takes itself as an argument because a lambda cannot name itself. An
  // inactive node hides its whole subtree, even an active child of the right name.
  const auto search = [name](const auto& self, const std::vector<Node*>& nodes) -> Node* {
    for (Node* node : nodes) {
      if (!node->IsActive()) continue;
      if (Node* found = node->Name() == name ? node : self(self, node->Children())) return found;
    }
    return nullptr;
  };
  return search(search, AllRoots());
}

void Scenes::ApplyChanges() {
  // What the new scenes ask for in turn waits for the end of their first frame.
  for (const Request& request : std::exchange(requests, {})) {
    if (request.mode) {
      Build(request);
    } else if (Scene* scene = Find(request.name)) {
      Remove(*scene);
    }
    // Also set when an unload finds nothing, as for the second of two unloads of one scene.
    request.state->isDone = true;
  }
}

}  // namespace Engine
