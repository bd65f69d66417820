/*
 * Moves a content node behind a viewport by drag, wheel and leftover speed. Measuring happens in
 * the viewport's local space, and MoveContent converts the resulting shift for the content's
 * parent. Dragging places the content directly, while OnLateUpdate measures its speed; once the
 * finger lifts, Coast spends that speed or springs the content back. Listeners are told once a
 * frame, and only if the bounds have changed.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

constexpr float UNITS_PER_WHEEL_NOTCH = 80;
constexpr float RESTING_SPEED = 1;
// Smaller lengths are rounding errors.
constexpr float NEGLIGIBLE = 0.01f;
// How quickly the measured speed follows the finger, in shares a second. It evens out jerky touch reports.
constexpr float SPEED_RESPONSE = 10;
constexpr float RUBBER_GIVE = 0.55f;

/// How far the content follows a finger that pulls it beyond its end: ever less, and never a whole view.
float RubberBand(float pull, float viewSize) {
  // In a view of 100, a pull of 100 gives 55 and moves the content 100 * 55 / 155, about 35; a
  // pull of 1000 moves it only about 85.
  const float given = std::abs(pull) * RUBBER_GIVE;
  return viewSize > 0 ? std::copysign(viewSize * given / (given + viewSize), pull) : 0;
}

/// One step of a critically damped spring. Gives the move that it makes towards a target `gap` away.
float Spring(float gap, float& velocity, float seconds, float deltaTime) {
  // The exact solution is used, so a long frame cannot make the spring unstable. With a gap of
  // 100, no speed, 0.1 seconds and a frame of 0.05, stiffness is 20, decay about 0.37 and drift
  // -100, which gives a move of about 26. The lower bound avoids dividing by zero.
  const float stiffness = 2 / std::max(seconds, NEGLIGIBLE);
  const float decay = std::exp(-stiffness * deltaTime);
  const float drift = (velocity - stiffness * gap) * deltaTime;
  velocity = (velocity - stiffness * drift) * decay;
  return gap + (drift - gap) * decay;
}

}  // namespace

void ScrollRect::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("content", _content);
  fields("viewport", _viewport);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("movementType", movementType);
  fields("inertia", inertia);
  fields("decelerationRate", decelerationRate);
  fields("elasticity", elasticity);
  fields("onValueChanged", _boundToValueChanged);
}

Vec2 ScrollRect::Bounds::Correction(Vec2 shift) const {
  // Gives the move that closes the gap left at an edge after the shift. With a view from 0 to 100
  // and content from 10 to 210, the first term gives -10 and the second 0. Measured content is
  // never smaller than the view, so the two terms do not compete.
  const Vec2 correction = glm::min(view.min - content.min - shift, 0.f) + glm::max(view.max - content.max - shift, 0.f);
  return correction * Vec2(std::abs(correction.x) > NEGLIGIBLE, std::abs(correction.y) > NEGLIGIBLE);
}

Affine ScrollRect::ToViewport(const Node* node) const {
  // Built from local transforms, so that it also holds while a window pops up from scale 0.
  if (node == Viewport()) return {};
  // Climbs the parents until the viewport is met. A node outside it ends at null, where the
  // viewport's inverse world transform takes over.
  return node ? ToViewport(node->Parent()) * node->LocalTransform() : Viewport()->WorldTransform().Inverse();
}

ScrollRect::Bounds ScrollRect::MeasureBounds() const {
  const Rect view = Viewport()->LocalRect();
  if (!_content) return {view, view};
  // Content smaller than the view counts as grown round its pivot, which is what then aligns it.
  const Rect content = ToViewport(_content).Bounds(_content->LocalRect());
  // With a view of 100 and content of 60 the lack is 40. A pivot of 0 adds it all after the
  // content, a pivot of 1 all before it.
  const Vec2 lack = glm::max(view.Size() - content.Size(), 0.f);
  return {view, {content.min - lack * _content->Pivot(), content.max + lack * (1.f - _content->Pivot())}};
}

Vec2 ScrollRect::OnScrolledAxes(Vec2 vector) const { return vector * Vec2(horizontal, vertical); }

Vec2 ScrollRect::Correction(const Bounds& bounds, Vec2 shift) const {
  return movementType == MovementType::Unrestricted ? Vec2(0) : OnScrolledAxes(bounds.Correction(shift));
}

void ScrollRect::MoveContent(Vec2 shift) {
  // A shift that is not finite would stay in the position and spoil all later measurements.
  if (!_content || shift == Vec2(0) || !IsFinite(shift)) return;
  _content->SetAnchoredPosition(_content->AnchoredPosition() + ToViewport(_content->Parent()).Inverse().Vector(shift));
}

Vec2 ScrollRect::NormalizedPosition() const {
  const auto [view, content] = MeasureBounds();
  const Vec2 range = content.Size() - view.Size();
  const Vec2 passed = view.min - content.min;
  // A view from 0 to 100 over content from -50 to 250 has a range of 200 and has passed 50, which
  // gives 0.25. Content that fits has no range and gives 0 instead of a division by zero.
  return {range.x > NEGLIGIBLE ? passed.x / range.x : 0, range.y > NEGLIGIBLE ? passed.y / range.y : 0};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  if (horizontal) SetNormalized(0, position.x);
  if (vertical) SetNormalized(1, position.y);
}

void ScrollRect::SetNormalized(int axis, float position) {
  if (!std::isfinite(position)) return;
  Layout::Update();
  const auto [view, content] = MeasureBounds();
  Vec2 shift(0);
  // The reverse of NormalizedPosition(): for 0.25 of a range of 200 with the content at 0, the
  // shift is -50.
  shift[axis] = view.min[axis] - position * (content.Size() - view.Size())[axis] - content.min[axis];
  MoveContent(shift);
  _velocity[axis] = 0;
}

void ScrollRect::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!IsRunning() || !_content) return;
  // OnDrag works from these starting points and not from the previous event, so the rubber band's
  // resistance does not build up from one event to the next.
  _drag = {event.finger, Canvas::ScreenToLocal(*Viewport(), event.position), MeasureBounds().content.min};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!_drag || _drag->finger != event.finger) return;
  const Bounds bounds = MeasureBounds();
  const Vec2 pulled = Canvas::ScreenToLocal(*Viewport(), event.position) - _drag->pointerStart;
  const Vec2 wanted = OnScrolledAxes(_drag->contentStart + pulled - bounds.content.min);
  const Vec2 correction = Correction(bounds, wanted);
  // The negated correction is how far the finger has pulled past the end. The content is first set
  // back to that end, and an elastic one then gets its damped share.
  const Vec2 stretch(RubberBand(-correction.x, bounds.view.Width()), RubberBand(-correction.y, bounds.view.Height()));
  MoveContent(wanted + correction + (movementType == MovementType::Elastic ? stretch : Vec2(0)));
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  if (_drag && _drag->finger == event.finger) _drag.reset();
}

void ScrollRect::OnWheel(Vec2 notches) {
  if (!IsRunning()) return;
  Vec2 shift = -notches * UNITS_PER_WHEEL_NOTCH;
  // Most mice have one wheel, which then serves a sideways list too.
  if (!vertical && shift.x == 0) shift.x = -shift.y;
  shift = OnScrolledAxes(shift);
  // The correction stops the wheel at the content's end, without any stretch even when the
  // movement is elastic.
  MoveContent(shift + Correction(MeasureBounds(), shift));
  StopMovement();
}

void ScrollRect::OnDisable() {
  _drag.reset();
  StopMovement();
}

void ScrollRect::OnLateUpdate() {
  const float deltaTime = Time::Delta();
  if (!_content || deltaTime <= 0) return;
  Layout::Update();
  if (!_drag) Coast(deltaTime);

  const Bounds bounds = MeasureBounds();
  if (_drag && inertia) {
    // Compares with the bounds of the previous frame, so this has to come before they are replaced
    // below.
    const Vec2 speed = OnScrolledAxes(bounds.content.min - _lastBounds.content.min) / deltaTime;
    // A frame of 0.02 seconds takes over a fifth of the new speed. What has gathered when the
    // finger lifts is what Coast continues with.
    _velocity = Lerp(_velocity, speed, deltaTime * SPEED_RESPONSE);
  }
  if (std::exchange(_lastBounds, bounds) == bounds) return;
  _boundToValueChanged.Call();
  onValueChanged(NormalizedPosition());
}

void ScrollRect::Coast(float deltaTime) {
  const Bounds bounds = MeasureBounds();
  const Vec2 gap = Correction(bounds);
  Vec2 shift(0);
  for (const int axis : {0, 1}) {
    float& velocity = _velocity[axis];
    if (gap[axis] != 0 && movementType == MovementType::Elastic) {
      shift[axis] = Spring(gap[axis], velocity, elasticity, deltaTime);
    } else {
      // The rate is the share of speed left after one second, whatever the frame rate: 0.25 leaves
      // half after half a second.
      velocity *= inertia ? std::pow(decelerationRate, deltaTime) : 0;
      // The decay alone would never reach zero.
      if (std::abs(velocity) < RESTING_SPEED) velocity = 0;
      shift[axis] = velocity * deltaTime;
    }
  }
  shift = OnScrolledAxes(shift);

  if (movementType == MovementType::Clamped) {
    const Vec2 correction = Correction(bounds, shift);
    shift += correction;
    // An axis that has hit its end loses its speed, while the other one keeps going.
    _velocity *= Vec2(correction.x == 0, correction.y == 0);
  }
  MoveContent(shift);
}

}  // namespace Engine
