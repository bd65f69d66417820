#pragma once

#include <cstdint>

/// The clocks. The window feeds them from the system, the driver from its virtual frames.
namespace Engine::Time {

inline constexpr float FIXED_STEP = 0.02f;

/// Seconds that this frame lasts; `FIXED_STEP` inside a trigger step.
float Delta();
/// Game seconds since the start: the sum of the frames, in which a stall counts only briefly.
double Now();
/// Real seconds since the start.
double Real();
int64_t Frame();
int64_t UtcMilliseconds();
inline int64_t UtcSeconds() { return UtcMilliseconds() / 1000; }
/// The device's wall clock: milliseconds since 1970 as read in its time zone.
int64_t LocalMilliseconds();
/// The same in 100-nanosecond units since the start of year 1.
int64_t LocalTicks();

// For whoever runs the frames.

void Reset(int64_t utcMilliseconds);
void BeginFrame(double realSeconds);
/// Moves the real and UTC clocks on without a frame.
void Skip(double seconds);
void SetInFixedStep(bool isInside);

}  // namespace Engine::Time
