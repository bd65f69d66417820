/*
 * Runs the steps of components and frees what is to be destroyed. A component waits in
 * `awaitingFirstFrame`, then joins both update lists, and is dropped from each when it is gone or
 * no longer wants that step. Destroyed nodes and removed components wait in lists of their own
 * until RunDestruction ends and frees them. The lists hold Refs, tested before use, because an
 * entry's object may be freed while it waits.
 */
#include "engine/scene/World.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

struct Doom {
  Ref<Node> node;
  double time;
};

std::vector<Ref<Component>> awaitingFirstFrame, updated, lateUpdated, removed;
std::vector<Ref<Node>> doomed;
std::vector<Doom> doomedLater;

/// Takes an element out of its owner's list before freeing it, so that its destructor finds the list in order.
template <class T>
void Free(std::vector<std::unique_ptr<T>>& owners, const T* element) {
  const auto place = std::ranges::find(owners, element, &std::unique_ptr<T>::get);
  const std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
}

}  // namespace

std::vector<std::unique_ptr<Scene>>& World::LoadedScenes() {
  static std::vector<std::unique_ptr<Scene>> scenes;
  return scenes;
}

Scene& World::Kept() {
  // Not among the loaded scenes, so a Single load, which removes all of those, leaves its nodes
  // alone.
  static Scene kept("Kept", -1);
  return kept;
}

void World::QueueFirstFrame(Component& component) { awaitingFirstFrame.emplace_back(&component); }
void World::QueueRemoval(Component& component) { removed.emplace_back(&component); }

void World::QueueDestruction(Node& node, float delay) {
  if (delay > 0) {
    // A delayed node is not marked as doomed, so it can still be destroyed sooner; its entry here
    // is then dropped as empty.
    doomedLater.push_back({&node, Time::Now() + delay});
  } else if (!std::exchange(node._isDoomed, true)) {
    doomed.emplace_back(&node);
  }
}

void World::RunFirstFrames() {
  // By index, because a first-frame step may make more components.
  for (size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
    Component* component = awaitingFirstFrame[i];
    if (!component) continue;
    // Cleared even when the component is not running, because it leaves the queue either way and
    // the flag must match.
    component->_isQueuedForFirstFrame = false;
    if (!component->_isRunning) continue;
    component->_hadFirstFrame = true;
    updated.emplace_back(component);
    lateUpdated.emplace_back(component);
    Log::Guarded([component] { component->OnFirstFrame(); });
  }
  awaitingFirstFrame.clear();
}

void World::RunSteps(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::* isWanted) {
  // Nothing may join the list during the pass, as that could invalidate the loop's iterators. Only
  // RunFirstFrames adds to these lists.
  for (Component* component : list) {
    if (component && component->_isRunning) Log::Guarded([=] { (component->*step)(); });
  }
  // A component that is merely not running stays in the list and is skipped; one whose flag is
  // false is dropped after this pass.
  std::erase_if(list, [isWanted](const Ref<Component>& component) { return !component || !(*component.*isWanted); });
}

void World::RunUpdates() { RunSteps(updated, &Component::OnUpdate, &Component::_wantsUpdate); }
void World::RunLateUpdates() { RunSteps(lateUpdated, &Component::OnLateUpdate, &Component::_wantsLateUpdate); }

void World::End(Component& component) {
  // A component can be reached twice, by its own removal and through its node, but its last steps
  // must run once.
  if (std::exchange(component._isEnded, true)) return;
  Routines::StopAllOf(component);
  if (std::exchange(component._isRunning, false)) Log::Guarded([&] { component.OnDisable(); });
  if (component._isCreated) Log::Guarded([&] { component.OnDestroy(); });
}

void World::End(Node& node) {
  node._isDoomed = true;
  // By index, because a last step may add a component to this node.
  for (size_t i = 0; i < node._components.size(); ++i) End(*node._components[i]);
  node._isActive = node._isActiveSelf = false;
  for (Node* child : node.Children()) {
    // A last step may have given the child another parent, and it then lives on.
    if (child->_parent == &node) End(*child);
  }
}

void World::RunDestruction() {
  std::erase_if(doomedLater, [](const Doom& doom) {
    // The small margin absorbs rounding: a node due at 2.0 goes when the clock shows 1.9999995.
    // Destroy puts it into `doomed`, so the loop below frees it in this same call.
    const bool isDue = !doom.node || doom.time <= Time::Now() + 1e-6;
    if (isDue && doom.node) doom.node->Destroy();
    return isDue;
  });
  // Last steps may queue more destruction, which goes into the emptied lists and is handled by
  // another round.
  while (!doomed.empty() || !removed.empty()) {
    for (Component* component : std::exchange(removed, {})) {
      if (!component) continue;
      End(*component);
      Free(component->_node->_components, component);
    }
    // All end before any is freed, so that their last steps can still reach each other.
    const auto nodes = std::exchange(doomed, {});
    for (Node* node : nodes) {
      if (node) End(*node);
    }
    for (Node* node : nodes) {
      // Freeing a parent frees its children, so a child that was queued as well is already gone
      // here.
      if (!node) continue;
      // Read before the node is freed, and told afterwards, when its list no longer holds the
      // child.
      Node* parent = node->_parent;
      Free(node->Siblings(), node);
      if (parent) parent->Notify(&Component::OnChildrenChanged);
    }
  }
}

void World::Announce(const std::function<void(Component&)>& notice) {
  for (Component* component : Scenes::FindAll<Component>()) {
    // Tested at each component's turn, because an earlier notice may have disabled it.
    if (component->_isRunning) Log::Guarded([&] { notice(*component); });
  }
}

void World::AnnounceFocus(bool hasFocus) {
  Announce([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::AnnouncePause(bool isPaused) {
  Announce([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::AnnounceQuit() {
  Announce([](Component& component) { component.OnApplicationQuit(); });
}

void World::Empty(Scene& scene) {
  // A destruction step may make new roots.
  while (!scene._roots.empty()) {
    for (Node* root : scene.Roots()) root->Destroy();
    // This frees everything that is queued, also nodes of other scenes.
    RunDestruction();
  }
}

void World::Clear() {
  // Emptying one scene may make roots in another that was already emptied, so this repeats until
  // none are left.
  while (!Scenes::AllRoots().empty()) {
    for (Scene* scene : Scenes::Loaded()) Empty(*scene);
    Empty(Kept());
  }
  LoadedScenes().clear();
  doomedLater.clear();
}

}  // namespace Engine
