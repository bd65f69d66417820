/*
 * Four components that fit a node to the screen by position, offset, scale or grid settings.
 * `AnchoredPositionToScreen` has a value for regular screens too, while the other three leave the
 * node alone unless `IsWideScreen` holds. The positioner and the scaler ask for a very wide screen
 * only after that test.
 */
#include "shell/layout/WideScreen.h"

#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/utils/Screen.h"

using OrvikCore::Utils::IsVeryWideScreen;
using OrvikCore::Utils::IsWideScreen;

void AnchoredPositionToScreen::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("regular", _regular);
  fields("wide", _wide);
  fields("veryWide", _veryWide);
}

void AnchoredPositionToScreen::OnFirstFrame() {
  // Very wide is tested first, so that a screen that counts as both gets the very wide position.
  GetNode().SetAnchoredPosition(IsVeryWideScreen() ? _veryWide : IsWideScreen() ? _wide : _regular);
}

void WideScreenPositioner::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("positionWide", positionWide);
  fields("positionVaryWide", positionVaryWide);
}

void WideScreenPositioner::OnCreate() {
  if (!IsWideScreen()) return;
  // This is an offset from the authored place: a node at x 100 with a `positionWide` of 20 in x
  // ends at 120.
  GetNode().SetLocalPosition(GetNode().LocalPosition() + (IsVeryWideScreen() ? positionVaryWide : positionWide));
}

void WideScreenScaler::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("scaleWide", scaleWide);
  fields("scaleVaryWide", scaleVaryWide);
  fields("changeAnchoredPosition", changeAnchoredPosition);
}

void WideScreenScaler::OnCreate() {
  if (!IsWideScreen()) return;
  Engine::Node& node = GetNode();
  // With the default 1.06, an anchored x of 100 becomes 106.
  if (changeAnchoredPosition) node.SetAnchoredPosition(node.AnchoredPosition() * scaleWide);
  node.SetLocalScale(node.LocalScale() * (IsVeryWideScreen() ? scaleVaryWide : scaleWide));
}

void WideScreenGridFixer::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("dimentions", _dimentions);
  fields("spacing", _spacing);
  fields("paddingLeftRight", _paddingLeftRight);
  fields("paddingTopBottom", _paddingTopBottom);
}

void WideScreenGridFixer::FixGrid() {
  auto* grid = GetNode().Get<Engine::GridLayoutGroup>();
  if (!grid || !IsWideScreen()) return;
  grid->SetSpacing(_spacing);
  // Each vector holds a pair of sides: x is left and y is right in one, x is top and y is bottom
  // in the other.
  grid->SetPadding({.left = _paddingLeftRight.x,
                    .bottom = _paddingTopBottom.y,
                    .right = _paddingLeftRight.y,
                    .top = _paddingTopBottom.x});
  // Sizes the node itself; the grid's cell size isn't touched.
  GetNode().SetSizeDelta(_dimentions);
}
