/*
 * Keeps one set of clocks that `BeginFrame` moves on and that the other functions read. Real time
 * counts in full and carries the UTC and local clocks, while game time takes at most
 * `LONGEST_FRAME` from each frame.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Engine::Time {
namespace {

/// A stall longer than this is not replayed.
constexpr double LONGEST_FRAME = 0.1;
constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
constexpr int64_t TICKS_UNTIL_1970 = 621'355'968'000'000'000;

struct Clocks {
  int64_t utcAtStart = 0;
  int64_t frame = 0;
  double now = 0, real = 0, delta = 0;
  bool isInFixedStep = false;
} clocks;

}  // namespace

// The flag changes only what is reported; the frame's own length is there again once the fixed
// step is over.
float Delta() { return clocks.isInFixedStep ? FIXED_STEP : static_cast<float>(clocks.delta); }
double Now() { return clocks.now; }
double Real() { return clocks.real; }
int64_t Frame() { return clocks.frame; }
int64_t UtcMilliseconds() { return clocks.utcAtStart + std::llround(clocks.real * 1000); }

int64_t LocalMilliseconds() {
  const std::time_t seconds = UtcSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  // `tm_gmtoff` is in seconds east of UTC, so a zone one hour ahead adds 3,600,000.
  return UtcMilliseconds() + local.tm_gmtoff * 1000;
}

int64_t LocalTicks() { return TICKS_UNTIL_1970 + LocalMilliseconds() * TICKS_PER_MILLISECOND; }

// The members that are not named return to their defaults, so the frame count and the game time
// start again at zero.
void Reset(int64_t utcMilliseconds) { clocks = {.utcAtStart = utcMilliseconds}; }

void BeginFrame(double realSeconds) {
  ++clocks.frame;
  clocks.real += realSeconds;
  // After a stall of 3 seconds, `real` has moved by 3 and `now` by 0.1.
  clocks.delta = std::min(realSeconds, LONGEST_FRAME);
  clocks.now += clocks.delta;
}

void Skip(double seconds) { clocks.real += seconds; }
void SetInFixedStep(bool isInside) { clocks.isInFixedStep = isInside; }

}  // namespace Engine::Time
