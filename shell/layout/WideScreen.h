#pragma once

#include "engine/scene/Node.h"

// Components that adjust a layout, authored for a tablet, to wide and very wide screens. Each acts once.

/// Sets the anchored position on the first frame.
class AnchoredPositionToScreen final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnFirstFrame() override;

  Engine::Vec2 _regular{0}, _wide{0}, _veryWide{0};
};

/// Adds to the position when created.
class WideScreenPositioner final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

  Engine::Vec2 positionWide{0}, positionVaryWide{0};

 private:
  void OnCreate() override;
};

/// Multiplies the scale when created.
class WideScreenScaler final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

  float scaleWide = 1.06f;
  float scaleVaryWide = 1.19f;
  /// Also multiplies the anchored position, by `scaleWide` on both kinds of screen.
  bool changeAnchoredPosition = true;

 private:
  void OnCreate() override;
};

/// Gives the grid layout on its node another size, spacing and padding when created.
class WideScreenGridFixer final : public Engine::Component {
 public:
  void FixGrid();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override { FixGrid(); }

  Engine::Vec2 _dimentions{0}, _spacing{0}, _paddingLeftRight{0}, _paddingTopBottom{0};
};
