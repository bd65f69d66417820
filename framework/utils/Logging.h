#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace OrvikCore::Utils {

/// Each takes a finished text, or a format followed by its values.
inline void SystemLog(std::string_view message) { Engine::Log::Info("{}", message); }
inline void SystemLogError(std::string_view message) { Engine::Log::Error("{}", message); }

template <class... Args>
  requires(sizeof...(Args) > 0)
void SystemLog(fmt::format_string<Args...> format, Args&&... args) {
  Engine::Log::Info(format, std::forward<Args>(args)...);
}

template <class... Args>
  requires(sizeof...(Args) > 0)
void SystemLogError(fmt::format_string<Args...> format, Args&&... args) {
  Engine::Log::Error(format, std::forward<Args>(args)...);
}

}  // namespace OrvikCore::Utils
