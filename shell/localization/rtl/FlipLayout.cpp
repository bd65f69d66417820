/*
 * Turns a left-to-right layout into its mirror image when the current language runs right to left.
 * If the node has a layout group, the group's own settings and child order are changed; otherwise
 * each direct child is mirrored by anchors, pivot and position, less what its FlipParams exclude.
 * Deeper descendants are not visited.
 */
#include "shell/localization/rtl/FlipLayout.h"

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "shell/localization/LocalizationManager.h"

namespace OrvikCore {
namespace {

using Corner = Engine::GridLayoutGroup::Corner;

Corner Mirrored(Corner corner) {
  switch (corner) {
    case Corner::UpperLeft: return Corner::UpperRight;
    case Corner::UpperRight: return Corner::UpperLeft;
    case Corner::LowerLeft: return Corner::LowerRight;
    case Corner::LowerRight: return Corner::LowerLeft;
  }
  return corner;
}

}  // namespace

void FlipLayout::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("gridChildAlignment", gridChildAlignment);
}

void FlipLayout::OnCreate() {
  if (LocalizationManager::IsRightToLeft()) Flip();
}

// Mirrors whatever state it finds, so calling it again on a flipped node turns the children back.
void FlipLayout::Flip() {
  if (auto* group = GetNode().Get<Engine::LayoutGroup>()) {
    FlipGroup(*group);
    return;
  }
  for (Engine::Node* child : GetNode().Children()) FlipChild(*child);
}

void FlipLayout::FlipGroup(Engine::LayoutGroup& group) {
  auto* grid = dynamic_cast<Engine::GridLayoutGroup*>(&group);
  if (grid) grid->SetStartCorner(Mirrored(grid->StartCorner()));
  if (dynamic_cast<Engine::HorizontalLayoutGroup*>(&group)) {
    // Moving each child to the front in turn reverses the order: A B C becomes B A C and then C B
    // A.
    for (Engine::Node* child : GetNode().Children()) child->SetAsFirstSibling();
  }
  if (!grid || gridChildAlignment) group.SetChildAlignment(Engine::Mirrored(group.ChildAlignment()));
}

void FlipLayout::FlipChild(Engine::Node& child) {
  const auto* params = child.Get<FlipParams>();
  // A child without FlipParams gets the defaults, which exempt it from nothing.
  const FlipParams::FlipParam param = params ? params->param : FlipParams::FlipParam();
  if (param.dontFlip) return;

  const Engine::Vec2 min = child.AnchorMin(), max = child.AnchorMax();
  // Only children fixed to the left or right edge change anchors; centred and stretched ones keep
  // theirs. A child with anchor 0, pivot 0 and x 20 ends with anchor 1, pivot 1 and x -20, as far
  // from the right edge as it was from the left.
  const bool hangsOnOneSide = min.x == max.x && (min.x == 0 || min.x == 1);
  if (!param.dontChangeAnchor && hangsOnOneSide) child.SetAnchors({1 - min.x, min.y}, {1 - max.x, max.y});
  if (!param.dontChangePivot) child.SetPivot({1 - child.Pivot().x, child.Pivot().y});
  if (!param.dontChangePosition) child.SetAnchoredPosition(child.AnchoredPosition() * Engine::Vec2(-1, 1));
}

void FlipParams::FlipParam::Describe(Engine::Fields& fields) {
  fields("dontFlip", dontFlip);
  fields("dontChangeAnchor", dontChangeAnchor);
  fields("dontChangePivot", dontChangePivot);
  fields("dontChangePosition", dontChangePosition);
}

void FlipParams::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("param", param);
}

}  // namespace OrvikCore
