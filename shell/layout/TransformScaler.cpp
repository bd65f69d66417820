/*
 * Picks a base scale by orientation and an extra factor by the length of the screen, and lets
 * `Apply` put both on the node. The very long kinds are tested first, so a screen that counts as
 * both gets the very long factor.
 */
#include "shell/layout/TransformScaler.h"

#include "framework/utils/Screen.h"

namespace OrvikCore {

void TransformScaler::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("scaleDefaultLandscape", _scaleDefaultLandscape);
  fields("scaleDefaultPortrait", _scaleDefaultPortrait);
  fields("scaleWide", _scaleWide);
  fields("scaleVeryWide", _scaleVeryWide);
  fields("scaleTall", _scaleTall);
  fields("scaleVeryTall", _scaleVeryTall);
}

void TransformScaler::FixScale() {
  if (Utils::IsLandscape()) {
    Apply(_scaleDefaultLandscape, Utils::IsVeryWideScreen() ? _scaleVeryWide : Utils::IsWideScreen() ? _scaleWide : 0);
  } else if (Utils::IsPortrait()) {
    Apply(_scaleDefaultPortrait, Utils::IsVeryTallScreen() ? _scaleVeryTall : Utils::IsTallScreen() ? _scaleTall : 0);
  }
}

// The scale replaces the node's own and the factor then multiplies the result: 0.5 and 1.2 give
// 0.6. With a scale of 0 the factor builds on the scale the node already has.
void TransformScaler::Apply(float scale, float factor) {
  if (scale > 0) GetNode().SetLocalScale(scale);
  if (factor > 0) GetNode().SetLocalScale(GetNode().LocalScale() * factor);
}

}  // namespace OrvikCore
