#include "engine/core/Random.h"

#include <random>

namespace Engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are worked out here.
std::mt19937_64 generator;

}  // namespace

void Seed(uint64_t seed) { generator.seed(seed); }
uint64_t Bits() { return generator(); }

int Range(int lowest, int limit) {
  if (limit <= lowest) return lowest;
  return static_cast<int>(lowest + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t{limit} - lowest)));
}

float Range(float lowest, float highest) { return lowest + (highest - lowest) * Value(); }
float Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

}  // namespace Engine::Random
