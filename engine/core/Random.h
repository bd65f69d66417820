#pragma once

#include <cstdint>

/// The one generator of chance. A seed gives the same draws on every platform.
namespace Engine::Random {

void Seed(uint64_t seed);
uint64_t Bits();
/// From `lowest` up to but not including `limit`; `lowest` when the range is empty.
int Range(int lowest, int limit);
float Range(float lowest, float highest);
/// From 0 up to but not including 1.
float Value();

}  // namespace Engine::Random
