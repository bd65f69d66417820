/*
 * Queues what the window or driver sends and turns it into one frame's state and handler calls.
 * `Process` runs a fixed order: typing that came before any waiting touch, then the touches, then
 * everything else. Touches are first merged into contacts and published, so that handlers already
 * see the whole frame's state through the getters; only then does each contact drive its `Finger`.
 * All of it lives in the one `state`.
 */
#include "engine/input/Input.h"

#include <deque>

#include "engine/input/Finger.h"

namespace Engine {
namespace {

struct Sent {
  int finger;
  TouchPhase phase;
  Vec2 position;
  bool isTakenAway = false;
};

/// A finger on the screen, with what happens to it in this frame.
struct Contact {
  Finger finger;
  Touch touch;
  bool begins = true, ends = false, isTakenAway = false;
};

struct State {
  // In order of arrival; what `TakeIn` refuses stays at the front for the next frame.
  std::deque<Sent> sent;
  std::vector<std::function<void()>> sentBeforeTouches, sentOthers;
  std::vector<Contact> contacts;
  std::vector<Touch> touches;
  // The finger that moves the pointer. When it lifts, fingers still down do not take over; the
  // next one to come down does.
  std::optional<int> primary;
  Vec2 pointer{0};
  bool wasPressed = false, wasReleased = false, wasBackPressed = false;
  bool isMultiTouchEnabled = true;
} state;

// The pointer goes into the vector, so it holds only until a contact is added or erased.
Contact* ContactOf(int finger) {
  const auto found = std::ranges::find(state.contacts, finger, [](const Contact& c) { return c.touch.finger; });
  return found == state.contacts.end() ? nullptr : &*found;
}

/// False when it has to wait for the next frame.
bool TakeIn(const Sent& sent) {
  Contact* contact = ContactOf(sent.finger);
  // A finger that lifts and lands again within a frame needs two contacts. Of began, ended, began,
  // the first two are taken now and the third waits, along with all that follows it, so the order
  // is kept.
  if (contact && contact->ends) return false;
  if (contact) {
    // Several moves in a frame add up: from x = 10 to 14 and then to 20 gives a delta of 10.
    contact->touch.delta += sent.position - std::exchange(contact->touch.position, sent.position);
    contact->ends = sent.phase == TouchPhase::Ended;
    contact->isTakenAway = sent.isTakenAway;
  } else if (sent.phase == TouchPhase::Began && (state.isMultiTouchEnabled || state.contacts.empty())) {
    state.contacts.push_back({Finger(sent.finger, sent.position), {.finger = sent.finger, .position = sent.position}});
    if (!state.primary) state.primary = sent.finger;
  }
  // Also for an event of a finger without a contact, such as one ignored while multi-touch is off:
  // it is dropped, as it would otherwise block the queue.
  return true;
}

void Publish() {
  state.touches.clear();
  state.wasPressed = state.wasReleased = false;
  for (Contact& contact : state.contacts) {
    const TouchPhase resting = contact.touch.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    // A tap that begins and ends within one frame is published as `Ended`, while `wasPressed` and
    // `wasReleased` are both set for the primary finger.
    contact.touch.phase = contact.ends ? TouchPhase::Ended : contact.begins ? TouchPhase::Began : resting;
    state.touches.push_back(contact.touch);
  }
  if (const Contact* primary = state.primary ? ContactOf(*state.primary) : nullptr) {
    state.pointer = primary->touch.position;
    state.wasPressed = primary->begins;
    state.wasReleased = primary->ends;
    if (primary->ends) state.primary.reset();
  }
}

/// What was typed before a touch belongs to the field from which that touch may take the keyboard.
void SendTyping(std::function<void()> deliver) {
  (state.sent.empty() ? state.sentBeforeTouches : state.sentOthers).push_back(std::move(deliver));
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return state.touches; }
Vec2 Input::PointerPosition() { return state.pointer; }
bool Input::IsPointerHeld() { return state.primary.has_value(); }
bool Input::WasPointerPressed() { return state.wasPressed; }
bool Input::WasPointerReleased() { return state.wasReleased; }
bool Input::WasBackPressed() { return state.wasBackPressed; }
void Input::SetMultiTouchEnabled(bool isEnabled) { state.isMultiTouchEnabled = isEnabled; }

void Input::SendTouch(int finger, TouchPhase phase, Vec2 position) { state.sent.push_back({finger, phase, position}); }

void Input::SendWheel(Vec2 position, Vec2 notches) {
  state.sentOthers.emplace_back([=] { Finger::TurnWheel(position, notches); });
}

void Input::SendBack() {
  state.sentOthers.emplace_back([] {
    // Set after `Process` has cleared the flag, so it can be read until the next `Process` gets
    // that far.
    state.wasBackPressed = !BackInterceptor;
    BackInterceptor();
  });
}

void Input::SendText(std::string text) {
  SendTyping([text = std::move(text)] { OnText(text); });
}

void Input::SendKey(Key key) {
  SendTyping([key] { OnKey(key); });
}

void Input::ReleaseAllFingers() {
  // Waiting events are dropped, so that no press among them can start a new contact after the
  // release.
  state.sent.clear();
  for (const Contact& contact : state.contacts) {
    state.sent.push_back({contact.touch.finger, TouchPhase::Ended, contact.touch.position, true});
  }
}

void Input::Process() {
  // The list is emptied before the calls, so what a handler sends meanwhile is kept for later and
  // does not disturb this loop.
  for (const auto& deliver : std::exchange(state.sentBeforeTouches, {})) deliver();
  while (!state.sent.empty() && TakeIn(state.sent.front())) state.sent.pop_front();
  Publish();

  for (Contact& contact : state.contacts) {
    // `Publish` has read `begins` by now. The press comes before the move and the release, so even
    // a tap within one frame runs through all its calls.
    if (std::exchange(contact.begins, false)) contact.finger.Press();
    contact.finger.MoveTo(contact.touch.position);
    if (contact.ends) contact.finger.Release(!contact.isTakenAway);
    // Starts the sum for the next frame; the published touches are copies and keep theirs.
    contact.touch.delta = Vec2(0);
  }
  // Only after the loop, which still walks the vector.
  std::erase_if(state.contacts, [](const Contact& contact) { return contact.ends; });

  state.wasBackPressed = false;
  for (const auto& deliver : std::exchange(state.sentOthers, {})) deliver();
}

}  // namespace Engine
