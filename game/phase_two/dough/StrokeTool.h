#pragma once

#include "engine/ui/controls/Selectable.h"

/// A tool that is held and rubbed over the dough. It keeps under the finger and measures its speed ten times a second.
class StrokeTool : public Engine::Selectable {
 public:
  /// Roughly 1 for a brisk stroke, and 0 while the tool is not held.
  float DrugSpeed() const { return _drugSpeed; }

 protected:
  void OnFirstFrame() override;
  void OnPointerUp(const Engine::PointerEvent& event) override;

  /// Puts the tool at this frame's local position.
  void StrokeTo(Engine::Vec2 position);
  void Rest();

  /// How much of a movement counts as a stroke.
  virtual float StrokeLength(Engine::Vec2 movement) const = 0;
  virtual void OnSpeedMeasured() = 0;

 private:
  static constexpr float MEASURING_TIME = 0.1f;

  float _drugSpeed = 0;
  Engine::Vec2 lastLocalPosition{0};
  float timeCount = 0;
};
