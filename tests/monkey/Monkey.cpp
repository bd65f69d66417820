/*
 * Turns dice throws into touches, keys and lifecycle notices, one frame at a time. Act may have an
 * idea, which Touch turns into a path of points for a free finger, and Advance then sends one
 * point of each path per frame. Aim picks where a touch begins and keeps it in `_lastAim`, which
 * later touches and the wheel use again. The order of the throws is part of what a seed repeats,
 * so adding or moving one changes the whole outing.
 */
#include "tests/monkey/Monkey.h"

#include "engine/core/Application.h"
#include "engine/physics/Collider2D.h"
#include "tests/monkey/Targets.h"

using namespace Engine;

namespace Testing {
namespace {

/// Finger 0 is left to whoever plays in earnest.
constexpr int FIRST_FINGER = 1;
// Bounds the search for a target that nothing covers.
constexpr int AIMING_TRIES = 6;

// Texts that trip careless code: markup, format marks, a line break, other scripts, and bytes that
// are not valid UTF-8.
constexpr const char* TEXTS[] = {"a",  "mia@example.org", "secret123", " ",        "<b><size=900>", "{0}{",
                                 "\n", "שלום (12)",       "ภาษาไทย",   "🍕\u200d", "\xff\xc3",      "%s%n'\"\\"};
constexpr Key KEYS[] = {Key::Backspace, Key::Delete, Key::Enter, Key::Tab, Key::Left, Key::Right, Key::Home, Key::End};
/// Up to a day: long enough for sessions to end and caches to go stale.
constexpr double ABSENCES[] = {0, 1, 40, 2000, 90'000};

// The path must hold a point already. Going to its own last point makes a pause, and 0 frames add
// nothing.
void AddLine(std::deque<Vec2>& path, Vec2 to, int frames) {
  const Vec2 from = path.back();
  for (int i = 1; i <= frames; ++i) path.push_back(Lerp(from, to, static_cast<float>(i) / frames));
}

}  // namespace

void Monkey::Act(const Temper& temper) {
  // Counts down a loss of focus begun by Interrupt, and restores the focus on the frame that
  // reaches 0.
  if (_framesUntilFocus > 0 && --_framesUntilFocus == 0) _driver.GetRuntime().SetFocus(true);
  if (_dice.OneIn(temper.pace)) HaveIdea(temper);
  for (int i = 0; i < MAX_FINGERS; ++i) Advance(i);
}

void Monkey::LetGo() {
  for (int i = 0; i < MAX_FINGERS; ++i) {
    // Fingers that are down need their Ended, or the game would go on believing they touch.
    if (_fingers[i].isDown) Send(i, TouchPhase::Ended);
    _fingers[i] = {};
  }
  _framesUntilFocus = 0;
  _driver.GetRuntime().SetFocus(true);
}

void Monkey::HaveIdea(const Temper& temper) {
  if (_dice.OneIn(60)) return Interrupt();
  // While a text field waits, keys come in one idea out of three, otherwise in one out of 200.
  if (Input::WantsText ? _dice.OneIn(3) : _dice.OneIn(200)) return PressKeys();
  if (!temper.stays && _dice.OneIn(25)) {
    ++_count.inputs;
    Input::SendBack();
    if (_dice.OneIn(2)) return;  // Otherwise with a touch in the same frame.
  }
  Touch(temper);
}

void Monkey::Touch(const Temper& temper) {
  // `temper.fingers` must not exceed MAX_FINGERS, as it bounds the range here and the loop in
  // Start.
  if (std::ranges::all_of(_fingers.begin(), _fingers.begin() + temper.fingers, &Finger::isDown)) return;
  const Vec2 point = Aim(temper);
  // Quick taps are the default: 4 of 10 throws as a rule, and 55 of 61 when drumming.
  switch (_dice.Between(0, temper.drums ? 60 : 9)) {
    case 0: return Start(Path(_dice.Between(5, 40), point), temper);
    case 1:
    case 2: return Start(Drag(point), temper);
    case 3: return Start(Scribble(point), temper);
    case 4: {
      // Two taps that lift in the same frame.
      const int frames = _dice.Between(1, 3);
      // Both paths have the same length and start in the same frame, so they also end together.
      // With one free finger the second is dropped.
      Start(Path(frames, point), temper);
      return Start(Path(frames, Aim(temper)), temper);
    }
    case 5:
      // A pinch, or a tug of war over one thing.
      Start(Drag(point), temper);
      return Start(Drag(Targets::OnScreen(point + _dice.PointIn({Vec2(-30), Vec2(30)}))), temper);
    default: return Start(Path(_dice.Between(1, 3), point), temper);
  }
}

// Takes the first finger with an empty path. When there is none, the path is dropped and not
// counted as an input.
void Monkey::Start(Path path, const Temper& temper) {
  for (int i = 0; i < temper.fingers; ++i) {
    if (!_fingers[i].path.empty()) continue;
    _fingers[i].path = std::move(path);
    ++_count.inputs;
    return;
  }
}

void Monkey::Advance(int index) {
  Finger& finger = _fingers[index];
  if (finger.path.empty()) return;
  // Swaps in the new position and compares the old one with it, so a finger that rests sends no
  // Moved.
  const bool hasMoved = std::exchange(finger.position, finger.path.front()) != finger.path.front();
  finger.path.pop_front();
  if (!finger.isDown) {
    Send(index, TouchPhase::Began);
  } else if (hasMoved) {
    Send(index, TouchPhase::Moved);
  }
  // A path of one point sends Began and Ended in the same frame; one of two points lifts in the
  // frame after.
  finger.isDown = !finger.path.empty();
  if (!finger.isDown) Send(index, TouchPhase::Ended);
}

void Monkey::Send(int index, TouchPhase phase) {
  ++_count.touchEvents;
  Input::SendTouch(FIRST_FINGER + index, phase, _fingers[index].position);
}

Vec2 Monkey::Aim(const Temper& temper) {
  std::vector<Node*> targets;
  for (int i = 0; i < AIMING_TRIES; ++i) {
    const Node* target = nullptr;
    if (_dice.OneIn(10)) {
      // One try in ten goes anywhere. Of the others, one in five keeps the last aim, which makes
      // repeated taps on one spot, and the rest choose a target.
      _lastAim = _dice.PointIn(Targets::WholeScreen());
    } else if (!_dice.OneIn(5)) {
      if (targets.empty()) targets = Targets::Reacting();
      target = Targets::PickOne(targets, _dice);
      if (target) _lastAim = _dice.PointIn(Targets::AreaOf(*target));
    }
    const Node* taker = Targets::TakerOf(_lastAim);
    if (temper.stays && taker && Targets::EndsActivity(*taker)) {
      // Retreats to the middle and tries again, so that a touch does not end the scene. After the
      // last try the middle is used as it is.
      _lastAim = Screen::Size() / 2.f;
    } else if (!target || taker == target) {
      // Good enough when no target was wanted, or when the target itself would take the touch and
      // nothing lies over it.
      break;
    }
  }
  return _lastAim;
}

Vec2 Monkey::Destination() {
  std::vector<Node*> places;
  switch (_dice.Between(0, 3)) {
    // Points up to a fifth beyond each side are brought back by OnScreen, so that many drags end
    // at an edge.
    case 0: return Targets::OnScreen(_dice.PointIn({-0.2f * Screen::Size(), 1.2f * Screen::Size()}));
    case 1: places = Targets::Reacting(); break;
    default: places = Drive::Driver::FindAll([](const Node& node) { return node.Get<Collider2D>(); });
  }
  const Rect area = places.empty() ? Rect() : Targets::AreaOf(*_dice.Pick(places));
  // Without a place, or with one that has no area, any point of the screen will do.
  return _dice.PointIn(area.IsEmpty() ? Targets::WholeScreen() : area);
}

Monkey::Path Monkey::Drag(Vec2 from) {
  Path path(_dice.Between(1, 2), from);
  do {
    AddLine(path, Destination(), _dice.Between(1, 10));
    // Rests for up to 3 frames before the next leg or the lift.
    AddLine(path, path.back(), _dice.Between(0, 3));
  } while (_dice.OneIn(3));
  return path;
}

Monkey::Path Monkey::Scribble(Vec2 from) {
  const Vec2 centre = _dice.OneIn(2) ? from : Destination();
  const Vec2 arm(Screen::Size().y * 0.3f * _dice.Fraction(), 0);
  const int degreesPerFrame = _dice.Between(-60, 60);
  Path path = {from};
  for (int left = _dice.Between(5, 50); left > 0; --left) {
    // Circles the centre by a fixed angle per frame, with an arm of up to 0.3 of the screen's
    // height. An angle of 0 holds still, and the first step may be a long jump from `from`.
    path.push_back(Targets::OnScreen(centre + Rotated(arm, static_cast<float>(left * degreesPerFrame))));
  }
  return path;
}

void Monkey::PressKeys() {
  ++_count.inputs;
  switch (_dice.Between(0, 4)) {
    // The wheel turns where the last touch was aimed.
    case 0: return Input::SendWheel(_lastAim, _dice.PointIn({Vec2(-5), Vec2(5)}));
    case 1: return Input::SendKey(_dice.Pick(KEYS));
    default: return Input::SendText(_dice.Pick(TEXTS));
  }
}

void Monkey::Interrupt() {
  ++_count.inputs;
  Runtime& runtime = _driver.GetRuntime();
  switch (_dice.Between(0, 4)) {
    case 0: return Application::OnLowMemory();
    // Runs an extra frame of up to a second, within Act and ahead of the caller's own frame.
    case 1: return runtime.RunFrame(_dice.Fraction());  // The device stalls.
    case 2:
      runtime.SetFocus(false);
      // Act brings the focus back when this runs out, and LetGo does so at once.
      _framesUntilFocus = _dice.Between(1, 30);
      return;
    default:
      // Leaves and returns in mirrored order: focus goes before the pause and comes back after it.
      // Fingers that are down are not lifted, so their touches go on after the absence.
      runtime.SetFocus(false);
      runtime.SetPaused(true);
      runtime.Idle(_dice.Pick(ABSENCES));
      runtime.SetPaused(false);
      runtime.SetFocus(true);
  }
}

}  // namespace Testing
