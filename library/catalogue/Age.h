#pragma once

#include <cstdint>

#include "engine/core/Time.h"

namespace OrvikCore::Library {

/// The seconds since a Unix time. The time may come from a file or a setting and be any number, which is why the
/// difference is not taken in integers.
inline double AgeOf(int64_t unixSeconds) {
  return static_cast<double>(Engine::Time::UtcSeconds()) - static_cast<double>(unixSeconds);
}

}  // namespace OrvikCore::Library
