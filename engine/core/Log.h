#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

/// The platform log. A text known only at run time is logged as `Log::Error("{}", text)`.
namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, const std::string&)>;

/// Sends the lines elsewhere than to standard error; an empty sink restores that.
void SetSink(Sink sink);
void Write(Level level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs one step of the frame. An exception that leaves it is logged and ends only that step.
template <class Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Write(Level::Error, std::string("Exception: ") + error.what());
  }
}

}  // namespace Engine::Log
