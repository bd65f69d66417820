#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Random.h"

namespace OrvikCore::Utils {

/// Draws a number from 0 up to but not including its argument.
using RandomIndex = std::function<int(int limit)>;

/// The engine's one generator.
inline int DefaultRandomIndex(int limit) { return Engine::Random::Range(0, limit); }

/// Letters of both cases and digits.
std::string GenerateRandomString(int length, const RandomIndex& random = DefaultRandomIndex);

template <class List>
void ShuffleIList(List& list, const RandomIndex& random = DefaultRandomIndex) {
  for (int count = static_cast<int>(list.size()); count > 1; --count) std::swap(list[random(count)], list[count - 1]);
}

}  // namespace OrvikCore::Utils
