/*
 * Tracks which graphics are wholly outside the rectangle masks above them and raises an event when
 * that changes. SendClipNotices starts at the outermost running masks, gathers the graphics whose
 * stored state is out of date, and only then flips and notifies them.
 */
#include "engine/render/Effects.h"

namespace Engine {
namespace {

std::vector<Ref<RectMask>> rectMasks;

bool Clips(const Node& node) {
  const auto* mask = node.Get<RectMask>();
  return mask && mask->IsRunning();
}

bool IsClippedFromAbove(const Node& node) {
  return node.Parent() && (Clips(*node.Parent()) || IsClippedFromAbove(*node.Parent()));
}

/// Finds the graphics under a node whose state is not what the clip makes it.
void FindChanged(const Node& node, const Rect& clip, std::vector<Ref<Graphic>>& changed) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = *node.Child(i);
    // Graphics in an inactive subtree keep their last state until a walk after they are active
    // again.
    if (!child.IsActive()) continue;
    if (auto* graphic = child.Get<Graphic>()) {
      const bool isAway = clip.IsEmpty() || !clip.Overlaps(child.WorldRect());
      if (isAway != graphic->IsClippedAway()) changed.emplace_back(graphic);
    }
    // A nested mask narrows the clip for its own subtree only.
    if (child.ChildCount() > 0) FindChanged(child, Clips(child) ? clip.Intersection(child.WorldRect()) : clip, changed);
  }
}

}  // namespace

void RectMask::OnCreate() { rectMasks.emplace_back(this); }

void RectMask::SendClipNotices() {
  std::erase(rectMasks, nullptr);
  std::vector<Ref<Graphic>> changed;
  for (const RectMask* mask : rectMasks) {
    const Node& node = mask->GetNode();
    // The walk from the outermost mask already covers nested ones. Starting there too could list a
    // graphic twice, and flipping it twice would undo the change.
    if (mask->IsRunning() && !IsClippedFromAbove(node)) FindChanged(node, node.WorldRect(), changed);
  }
  for (Graphic* graphic : changed) {
    // The state is flipped before the event, so handlers that ask IsClippedAway get the new
    // answer.
    graphic->_isClippedAway = !graphic->_isClippedAway;
    graphic->OnClipChanged(graphic->_isClippedAway);
  }
}

void Mask::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("showMaskGraphic", _showsMaskGraphic);
}

void Shadow::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("color", color);
  fields("distance", distance);
}

}  // namespace Engine
