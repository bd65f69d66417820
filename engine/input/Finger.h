#pragma once

#include "engine/input/Pointer.h"

namespace Engine {

/// One finger from its press to its release: finds the handlers that it concerns, and calls them.
class Finger final {
 public:
  Finger(int id, Vec2 position) : _event{.finger = id, .position = position, .pressPosition = position} {}

  void Press();
  void MoveTo(Vec2 position);
  /// A finger that is taken away, and not lifted, clicks nothing.
  void Release(bool mayClick);

  /// A wheel needs no press, but finds its handler in the same way.
  static void TurnWheel(Vec2 position, Vec2 notches);

 private:
  void BeginDrag();

  PointerEvent _event;
  Ref<Node> _clicked;
};

}  // namespace Engine
