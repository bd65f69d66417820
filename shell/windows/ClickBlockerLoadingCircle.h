/*
 * Turns its own node at a steady speed, starting from zero whenever it is enabled. The step
 * follows the frame time: a frame of 0.02 seconds turns it by -100 * 0.02 = -2 degrees.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace OrvikCore {

/// The circle that turns on the click blocker.
class ClickBlockerLoadingCircle final : public Engine::Component {
 private:
  static constexpr float DEGREES_PER_SECOND = -100;

  void OnCreate() override { _transfrom = &GetNode(); }
  void OnEnable() override { _transfrom->SetLocalRotation(0); }
  void OnUpdate() override {
    _transfrom->SetLocalRotation(_transfrom->LocalRotation() + DEGREES_PER_SECOND * Engine::Time::Delta());
  }

  Engine::Ref<Engine::Node> _transfrom;
};

}  // namespace OrvikCore
