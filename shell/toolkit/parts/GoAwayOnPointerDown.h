#pragma once

#include "engine/input/Pointer.h"

/// Flies off sideways at the first touch, and is then destroyed. Field: "direction".
class GoAwayOnPointerDown final : public Engine::Component, public Engine::PressHandler {
 public:
  enum class Direction { Left, Right };

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPointerDown(const Engine::PointerEvent& event) override;

  Direction _direction = Direction::Left;
  bool _isClicked = false;
};
