/*
 * Turns the focus distance of a scroll point into visible effects and a near-or-far switch. The
 * base effect subscribes on its first frame, maps each distance to a strength and passes that to
 * SetEffect, which the fading and scaling effects override. The switch subscribes by itself,
 * without the base class.
 */
#include "shell/toolkit/scroll/FocusEffects.h"

namespace SimpleUI::ScrollExtensions {

void BaseFocusEffect::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("dynamicScrollPoint", dynamicScrollPoint);
  fields("minEffectDistance", minEffectDistance);
  fields("minEffectValue", minEffectValue);
  fields("maxEffectValue", maxEffectValue);
  fields("interpolation", interpolation);
}

void BaseFocusEffect::OnFirstFrame() {
  if (!dynamicScrollPoint) dynamicScrollPoint = GetNode().GetInParents<DynamicScrollPoint>();
  if (!dynamicScrollPoint) return;
  interpolationFunction = SimpleEasing::EasingFunctions::Function(interpolation);
  dynamicScrollPoint->OnFocusDistanceChanged.Subscribe(this, &BaseFocusEffect::ApplyDistance);
  // Applies the present distance at once instead of waiting for the next change. The easing
  // function must be set by then, since ApplyDistance calls it.
  ApplyDistance(dynamicScrollPoint->OnFocusDistanceChanged);
}

void BaseFocusEffect::ApplyDistance(float distance) {
  // 1 at the centre, 0 beyond the effect distance. With 0.3, a distance of 0.15 gives 0.5, which a
  // linear ease from 0.5 to 1 turns into 0.75.
  const float nearness = distance > minEffectDistance ? 0 : 1 - distance / minEffectDistance;
  // An effect distance of 0 gives 0 / 0 at the centre; the last strength then stays.
  if (!std::isfinite(nearness)) return;
  effectStrength = interpolationFunction(minEffectValue, maxEffectValue, nearness);
  SetEffect(effectStrength);
}

void CanvasGroupFocusEffect::Describe(Engine::Fields& fields) {
  BaseFocusEffect::Describe(fields);
  fields("canvasGroup", canvasGroup);
}

void CanvasGroupFocusEffect::OnCreate() {
  if (!canvasGroup) canvasGroup = GetNode().Get<Engine::CanvasGroup>();
}

void SizeDeltaFocusEffect::Describe(Engine::Fields& fields) {
  BaseFocusEffect::Describe(fields);
  fields("rectTransform", rectTransform);
  fields("useX", useX);
  fields("useY", useY);
  fields("referenceSize", referenceSize);
}

void SizeDeltaFocusEffect::OnCreate() {
  if (!rectTransform) rectTransform = &GetNode();
}

void SizeDeltaFocusEffect::SetEffect(float strength) {
  const Engine::Vec2 effectVector = referenceSize * Engine::Vec2(useX ? strength : 1, useY ? strength : 1);
  // A width of 100 at strength 0.5, on a node 200 wide, gives 50 / 200 = 0.25.
  const Engine::Vec2 scale = effectVector / rectTransform->SizeDelta();
  // A node without a size on either axis would divide by zero, so its scale is left alone.
  if (Engine::IsFinite(scale)) rectTransform->SetLocalScale(scale);
}

void FocusSwitch::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("scrollPoint", scrollPoint);
  fields("switchDistance", switchDistance);
}

void FocusSwitch::OnCreate() {
  if (!scrollPoint) scrollPoint = GetNode().GetInParents<DynamicScrollPoint>();
  if (scrollPoint) scrollPoint->OnFocusDistanceChanged.Subscribe(this, &FocusSwitch::CheckState);
}

void FocusSwitch::CheckState(float distance) {
  const bool isNear = switchDistance > distance;
  // SetValue reports unchanged values too, so only real crossings are let through.
  if (isNear != OnSwitchState.Value()) OnSwitchState.SetValue(isNear);
}

}  // namespace SimpleUI::ScrollExtensions
