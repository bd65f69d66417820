#pragma once

#include <string>

#include "tests/monkey/Dice.h"
#include "tools/drive/Driver.h"

namespace Testing {

/// A sensible player with one finger. Unlike the `Cook` it follows no recipe: it looks at what is within reach and
/// makes one short move, so it can take over in any state, and put up with a monkey beside it.
class Guide final {
 public:
  Guide(Drive::Driver& driver, Dice& dice) : _driver(driver), _dice(dice) {}

  /// The home screen is in place with nothing over it.
  static bool IsAtHome();
  static bool IsCooking();
  /// In the room, and not yet on the way out of it.
  static bool IsDecorating();
  static size_t CountItems();

  /// One move towards a baked pizza. Unless it `skips`, it does each step by hand.
  void CookOn(bool skips);
  /// One move towards another item in the room.
  void Decorate();
  /// One move towards the home screen.
  void HeadHome();
  /// Types an adult's year if the parental gate is open.
  void PassGate();
  /// False when there is no such node within reach.
  bool TryTap(const std::string& name);

 private:
  bool TryTap(const Engine::Node* node);
  bool TryWayOut(bool staysInScene);
  bool TryIngredient();
  bool TryTools();
  /// Takes a tool and moves it along points of the screen.
  bool TryStroke(const std::string& tool, const std::vector<Engine::Vec2>& points, int framesEach);

  /// Moves in a row in which cooking by hand found nothing to do, 12 seconds of them.
  static constexpr int MAX_IDLE_MOVES = 40;

  Drive::Driver& _driver;
  Dice& _dice;
  int _idleMoves = 0;
};

}  // namespace Testing
