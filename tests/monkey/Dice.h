#pragma once

#include <iterator>
#include <random>

#include "engine/core/Math.h"

namespace Testing {

/// Chance for a test, apart from the game's own generator. A seed gives the same throws on every platform.
class Dice final {
 public:
  explicit Dice(uint64_t seed) : _bits(seed) {}

  /// Both ends included.
  int Between(int lowest, int highest) { return lowest + static_cast<int>(_bits() % (highest - lowest + 1)); }
  bool OneIn(int count) { return Between(1, count) == 1; }
  float Fraction() { return static_cast<float>(Between(0, 9999)) / 10'000; }
  Engine::Vec2 PointIn(const Engine::Rect& box) { return box.At({Fraction(), Fraction()}); }

  template <class List>
  auto Pick(const List& list) {
    return *std::next(std::begin(list), Between(0, static_cast<int>(std::size(list)) - 1));
  }

 private:
  std::mt19937_64 _bits;
};

}  // namespace Testing
