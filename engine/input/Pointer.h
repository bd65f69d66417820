#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// The state of one finger. Positions are screen pixels from the bottom left.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  /// The movement since the previous frame.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// It has passed the drag threshold; still true in the up, click and end-drag calls.
  bool isDragging = false;
  /// The front-most node under the press, and the nodes that were given the press and the drag.
  Ref<Node> hit, pressed, dragged;
};

// A component takes touches by also deriving from these. Each kind goes to the nearest node at or above the hit that
// has an enabled handler of it, and to all its handlers, in the order down, begin-drag, drag, up, click, end-drag.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when a drag that belongs to another node takes the finger away.
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  /// The finger lifted over the node that it pressed, and no other node's drag took it.
  virtual void OnPointerClick(const PointerEvent&) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  /// At the press, before it is known whether a drag follows.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// At most once a frame, and only when the finger moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// Takes the turns of a mouse wheel over its node.
class WheelHandler {
 public:
  virtual void OnWheel(Vec2 notches) = 0;

 protected:
  ~WheelHandler() = default;
};

/// Passes the presses of its node on to listeners.
class PressRelay final : public Component, public PressHandler {
 public:
  Event<const PointerEvent&> OnDown, OnUp;

  void OnPointerDown(const PointerEvent& event) override { OnDown(event); }
  void OnPointerUp(const PointerEvent& event) override { OnUp(event); }
};

/// Offers nodes other than graphics to the fingers, while it is running.
class Raycaster : public Component {
 public:
  /// Appends the nodes under a screen point, in any order: they are ranked as they are drawn.
  virtual void Raycast(Vec2 screenPoint, std::vector<Node*>& hits) = 0;
};

/// Everything touchable under a screen point, front-most first.
std::vector<Node*> RaycastAll(Vec2 screenPoint);

}  // namespace Engine
