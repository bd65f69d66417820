/*
 * Sends log lines to the installed sink, or to standard error with a level label when there is
 * none.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine::Log {
namespace {

// Built on first use, so statics elsewhere can log while they are initialized.
Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

}  // namespace

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Write(Level level, const std::string& text) {
  if (CurrentSink()) return CurrentSink()(level, text);
  const char* label = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%s\n", label, text.c_str());
}

}  // namespace Engine::Log
