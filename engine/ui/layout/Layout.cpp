/*
 * Queues the topmost nodes whose layout is out of date and settles them in passes. MarkDirty
 * climbs through the enclosing groups to a root and queues it once; Update takes the queue and
 * walks down from each root, and the resizing this causes may queue roots for the next pass.
 * Measure supplies the sizes that fitters and groups work from.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/ScopeGuard.h"
#include "engine/render/Canvas.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

void LayoutController::MarkDirty() { Layout::MarkDirty(GetNode()); }

namespace Layout {
namespace {

// Laying out changes sizes, which asks for another pass. Controllers that fight over a size go on in the next frame.
constexpr int MOST_PASSES = 16;

std::vector<Ref<Node>> dirtyRoots;
bool isUpdating = false;

/// Being enabled is enough: while a tree is activated, its later components are not running yet.
template <class T>
T* Enabled(const Node& node) {
  T* component = node.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

// The fitters go first because the group places its children within the node's size. The walk goes
// down only through groups, just as MarkDirty climbs only through them.
void Arrange(Node& node, int axis) {
  if (auto* fitter = Enabled<ContentSizeFitter>(node)) fitter->Arrange(axis);
  if (auto* fitter = Enabled<AspectRatioFitter>(node)) fitter->Arrange(axis);
  auto* group = Enabled<LayoutGroup>(node);
  if (!group) return;
  group->Arrange(axis);
  for (Node* child : node.Children()) {
    if (child->IsActiveSelf()) Arrange(*child, axis);
  }
}

}  // namespace

void MarkDirty(Node& node) {
  if (!node.IsActive()) return;
  Node* root = &node;
  while (root->Parent() && Enabled<LayoutGroup>(*root->Parent())) root = root->Parent();
  if (root->Get<LayoutController>() && std::ranges::find(dirtyRoots, root, &Ref<Node>::Get) == dirtyRoots.end()) {
    dirtyRoots.emplace_back(root);
  }
}

void Update() {
  // The queue is tested first, so that an early return never leaves the flag set. A nested call
  // returns at once, and the running loop picks up what was queued.
  if (dirtyRoots.empty() || std::exchange(isUpdating, true)) return;
  const ScopeGuard done([] { isUpdating = false; });
  for (int pass = 0; pass < MOST_PASSES && !dirtyRoots.empty(); ++pass) {
    // Taking the queue out lets MarkDirty append to it during the loop.
    for (Node* root : std::exchange(dirtyRoots, {})) {
      if (!root || !root->IsActive()) continue;
      Arrange(*root, 0);
      Arrange(*root, 1);
    }
  }
}

void Force() {
  Canvas::FitAll();
  Update();
}

void Freeze(Node& node) {
  for (LayoutController* controller : node.GetAllInChildren<LayoutController>(true)) {
    controller->SetEnabled(false);
    controller->Remove();
  }
}

LayoutSizes Measure(const Node& node, int axis) {
  LayoutSizes sizes;
  if (const auto* group = Enabled<LayoutGroup>(node)) {
    sizes = group->Measure(axis);
  } else if (const auto* graphic = Enabled<Graphic>(node)) {
    sizes.preferred = graphic->NativeSize()[axis];
  }
  if (const auto* element = Enabled<LayoutElement>(node)) element->Overrule(sizes, axis);
  // A minimum of 80 over a preferred 50 makes both 80, so preferred is never below min.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

}  // namespace Layout
}  // namespace Engine
