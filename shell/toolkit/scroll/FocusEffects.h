#pragma once

#include "engine/render/Canvas.h"
#include "shell/toolkit/easing/EasingFunctions.h"
#include "shell/toolkit/scroll/ScrollPoint.h"

namespace SimpleUI::ScrollExtensions {

/// An effect that grows as a point nears the centre of its list. "dynamicScrollPoint" is by default the nearest at or
/// above its node.
///
///     { "minEffectDistance": 0.3, "minEffectValue": 0.5, "maxEffectValue": 1, "interpolation": "Linear" }
class BaseFocusEffect : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

  float effectStrength = 0;

 protected:
  virtual void SetEffect(float /*strength*/) {}

 private:
  void OnFirstFrame() override;
  void ApplyDistance(float distance);

  Engine::Ref<DynamicScrollPoint> dynamicScrollPoint;
  float minEffectDistance = 0.3f;
  float minEffectValue = 0.5f;
  float maxEffectValue = 1;
  SimpleEasing::EasingTypes interpolation = SimpleEasing::EasingTypes::Linear;
  SimpleEasing::EasingFunction interpolationFunction;
};

/// Fades "canvasGroup", by default its node's.
class CanvasGroupFocusEffect final : public BaseFocusEffect {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void SetEffect(float strength) override { canvasGroup->alpha = strength; }

  Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

/// Scales "rectTransform", by default its own node, so that it shows at "referenceSize" times the strength, along the
/// axes chosen by "useX" and "useY" (both by default).
class SizeDeltaFocusEffect final : public BaseFocusEffect {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void SetEffect(float strength) override;

  Engine::Ref<Engine::Node> rectTransform;
  bool useX = true, useY = true;
  Engine::Vec2 referenceSize{0};
};

/// Tells when "scrollPoint" comes nearer to the centre than "switchDistance", and when it leaves again.
class FocusSwitch final : public Engine::Component {
 public:
  BoundBool OnSwitchState;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void CheckState(float distance);

  Engine::Ref<DynamicScrollPoint> scrollPoint;
  float switchDistance = 0.1f;
};

}  // namespace SimpleUI::ScrollExtensions
