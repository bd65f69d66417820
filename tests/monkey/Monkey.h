#pragma once

#include <array>
#include <deque>

#include "tests/monkey/Dice.h"
#include "tools/drive/Driver.h"

namespace Testing {

/// What a monkey has done.
struct InputCount {
  /// Taps, holds, drags, keys, texts and lifecycle notices: a drag is one, however long.
  int64_t inputs = 0;
  /// The presses, movements and lifts that those touches were made of.
  int64_t touchEvents = 0;
};

/// Several fingers that tap and drag at once, mostly on things that react, and a hand on the keys and the power button.
/// It runs no frames: `Act` is called before each one, so that it can also meddle while someone else plays.
class Monkey final {
 public:
  /// How it behaves for one burst.
  struct Temper {
    int fingers = 1;
    /// The mean number of frames between two ideas.
    int pace = 4;
    /// It leaves alone whatever would end the scene or skip a step, and so gets deep into it.
    bool stays = false;
    /// It hardly does anything but tap.
    bool drums = false;
  };

  Monkey(Drive::Driver& driver, Dice& dice) : _driver(driver), _dice(dice) {}

  /// Sends the input of one frame.
  void Act(const Temper& temper);
  /// Lifts every finger where it is, and gives the game its focus back.
  void LetGo();

  const InputCount& Count() const { return _count; }

 private:
  static constexpr int MAX_FINGERS = 4;

  /// Where a finger will be in each of the next frames. It lifts at the last point.
  using Path = std::deque<Engine::Vec2>;
  struct Finger {
    Path path;
    bool isDown = false;
    Engine::Vec2 position{0};
  };

  void HaveIdea(const Temper& temper);
  void Touch(const Temper& temper);
  void Start(Path path, const Temper& temper);
  void Advance(int index);
  void Send(int index, Engine::TouchPhase phase);

  Engine::Vec2 Aim(const Temper& temper);
  /// Somewhere worth dragging to: a catch area, another control, an edge.
  Engine::Vec2 Destination();
  Path Drag(Engine::Vec2 from);
  Path Scribble(Engine::Vec2 from);

  void PressKeys();
  void Interrupt();

  Drive::Driver& _driver;
  Dice& _dice;
  std::array<Finger, MAX_FINGERS> _fingers;
  Engine::Vec2 _lastAim{0};
  int _framesUntilFocus = 0;
  InputCount _count;
};

}  // namespace Testing
