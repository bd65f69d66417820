#pragma once

#include <cstdint>

#include "engine/core/Time.h"

namespace OrvikCore {

/// The seconds since a stored Unix time. Not an integer, so that no stored value can make the difference overflow.
inline double SecondsSince(int64_t unixSeconds) {
  return static_cast<double>(Engine::Time::UtcSeconds()) - static_cast<double>(unixSeconds);
}

}  // namespace OrvikCore
