#pragma once

#include "engine/scene/Node.h"

namespace OrvikCore {

/// Scales its node, when created, by a value for the orientation and a factor for a long screen. 0 leaves either out.
class TransformScaler final : public Engine::Component {
 public:
  void FixScale();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override { FixScale(); }
  void Apply(float scale, float factor);

  float _scaleDefaultLandscape = 1, _scaleDefaultPortrait = 1;
  float _scaleWide = 0, _scaleVeryWide = 0, _scaleTall = 0, _scaleVeryTall = 0;
};

}  // namespace OrvikCore
