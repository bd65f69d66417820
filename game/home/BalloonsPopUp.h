#pragma once

#include "engine/animation/ParticleSystem.h"

/// Pops the balloons under a finger as it lifts, by putting a collider there for a moment.
class BalloonsPopUp final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Engine::Routine Prick();
  void OnParticleCollision();

  Engine::Ref<Engine::ParticleSystem> part;
  Engine::Ref<Engine::Node> mouseColl;
  Engine::RoutineHandle _prick;
};
