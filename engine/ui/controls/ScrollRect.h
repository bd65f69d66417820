#pragma once

#include <optional>

#include "engine/input/Pointer.h"
#include "engine/ui/Bindings.h"

namespace Engine {

/// Lets a finger or the wheel move a content node about inside a viewport, which is by default the node itself. It
/// neither clips nor catches touches between its items: give the viewport a `RectMask` and a `TouchArea`.
///
///     "ScrollRect": { "content": "Content", "viewport": "Viewport", "vertical": false, "movementType": "Clamped",
///                     "inertia": false, "decelerationRate": 0.135, "elasticity": 0.1, "onValueChanged": "OnScroll" }
///
/// Other components may hand it the events of a drag that began on them.
class ScrollRect : public Component, public DragHandler, public WheelHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  /// With the normalised position, after the updates of a frame in which the content moved or a size changed.
  Event<Vec2> onValueChanged;

  Node* Content() const { return _content; }
  void SetContent(Node* content) { _content = content; }
  Node* Viewport() const { return _viewport ? _viewport.Get() : &GetNode(); }

  /// (0, 0) shows the content's bottom left, (1, 1) its top right. Outside 0..1 while it is pulled beyond an end.
  Vec2 NormalizedPosition() const;
  /// Sets the axes that scroll, and stops the movement along them. A value that is not finite changes nothing.
  void SetNormalizedPosition(Vec2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

  /// Of the content, in the viewport's units a second.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = Vec2(0); }
  bool IsDragging() const { return _drag.has_value(); }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;
  void Describe(Fields& fields) override;

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  /// The share of its speed that a fling keeps after a second.
  float decelerationRate = 0.135f;
  /// Roughly the seconds that it takes to spring back.
  float elasticity = 0.1f;

 protected:
  void OnDisable() override;

 private:
  struct Drag {
    int finger;
    Vec2 pointerStart;
    Vec2 contentStart;
  };

  /// The viewport and the content, both in the viewport's coordinates.
  struct Bounds {
    Rect view, content;

    /// The move that would bring the content, shifted by `shift`, back to cover the view.
    Vec2 Correction(Vec2 shift) const;
    bool operator==(const Bounds&) const = default;
  };

  void OnLateUpdate() override;

  Affine ToViewport(const Node* node) const;
  Bounds MeasureBounds() const;
  Vec2 Correction(const Bounds& bounds, Vec2 shift = Vec2(0)) const;
  Vec2 OnScrolledAxes(Vec2 vector) const;
  void MoveContent(Vec2 shift);
  void SetNormalized(int axis, float position);
  void Coast(float deltaTime);

  Ref<Node> _content, _viewport;
  Bindings _boundToValueChanged;
  std::optional<Drag> _drag;
  Vec2 _velocity{0};
  Bounds _lastBounds;
};

}  // namespace Engine
