/*
 * Follows one finger and turns its movements into handler calls. The press looks up the front-most
 * node and, from there upwards, the nearest node for each of press, drag and click; those nodes
 * then stay fixed until the release. A drag that begins on another node takes the press and the
 * click away from theirs. The nodes are held as `Ref`, so one that is destroyed midway reads as
 * null and is sent nothing.
 */
#include "engine/input/Finger.h"

#include "engine/input/Input.h"

namespace Engine {
namespace {

constexpr float DRAG_THRESHOLD = 10;

Node* FrontMost(Vec2 point) {
  const auto hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front();
}

template <class Handler>
Node* NearestWith(Node* node) {
  // A null node, as when nothing was hit, skips the loop and gives null.
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return nullptr;
}

/// Also on a node that was hidden meanwhile: whoever saw a press or a drag begin sees it end.
template <class Handler, class Parameter, class Argument>
void Send(Node* node, void (Handler::*method)(Parameter), const Argument& argument) {
  for (size_t i = 0, count = node ? node->Components().size() : 0; i < count; ++i) {
    Component* component = node->Components()[i].get();
    // Handlers do not derive from `Component`, so this casts sideways and gives null for a
    // component without that handler.
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsEnabled()) Log::Guarded([&] { (handler->*method)(argument); });
  }
}

}  // namespace

void Finger::Press() {
  _event.hit = FrontMost(_event.position);
  _event.pressed = NearestWith<PressHandler>(_event.hit);
  _event.dragged = NearestWith<DragHandler>(_event.hit);
  _clicked = NearestWith<ClickHandler>(_event.hit);
  Input::OnAnyPress(_event);
  Send(_event.pressed, &PressHandler::OnPointerDown, _event);
  Send(_event.dragged, &DragHandler::OnPotentialDrag, _event);
}

void Finger::MoveTo(Vec2 position) {
  _event.delta = position - std::exchange(_event.position, position);
  // Without a drag handler the finger may wander any distance and still click, if it lifts over
  // the same node.
  if (_event.delta == Vec2(0) || !_event.dragged) return;
  // Measured in a straight line from the press, so jitter does not add up. The move that passes
  // the threshold sends both the begin and its first `OnDrag`.
  if (!_event.isDragging && Distance(position, _event.pressPosition) >= DRAG_THRESHOLD) BeginDrag();
  if (_event.isDragging) Send(_event.dragged, &DragHandler::OnDrag, _event);
}

void Finger::BeginDrag() {
  _event.isDragging = true;
  Send(_event.dragged, &DragHandler::OnBeginDrag, _event);
  // A node that handles both keeps its click even after a drag.
  if (_clicked != _event.dragged) _clicked = nullptr;
  // Clearing `pressed` here keeps `Release` from sending a second up.
  if (_event.pressed != _event.dragged)
    Send(std::exchange(_event.pressed, nullptr), &PressHandler::OnPointerUp, _event);
}

void Finger::Release(bool mayClick) {
  // Found first, because the handlers of the release may move what is under the finger.
  const bool clicks = mayClick && _clicked && NearestWith<ClickHandler>(FrontMost(_event.position)) == _clicked;
  Send(_event.pressed, &PressHandler::OnPointerUp, _event);
  // The up handler may have hidden the node, which then gets no click.
  if (clicks && _clicked->IsActive()) Send(_clicked, &ClickHandler::OnPointerClick, _event);
  if (_event.isDragging) Send(_event.dragged, &DragHandler::OnEndDrag, _event);
}

void Finger::TurnWheel(Vec2 position, Vec2 notches) {
  Send(NearestWith<WheelHandler>(FrontMost(position)), &WheelHandler::OnWheel, notches);
}

}  // namespace Engine
