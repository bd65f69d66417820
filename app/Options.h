#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace App {

/// How the program was asked to start.
struct Options {
  /// The folder that stands for the phone; empty for the user's own.
  std::string device;
  int width = 1280;
  int height = 720;
  std::string package = "com.orvikgames.pizzeria";
  /// Like "he-IL"; empty for the system's.
  std::string locale;
  /// The link that starts the app.
  std::string link;
  std::optional<uint64_t> seed;
  /// When the clocks start, in milliseconds since 1970; the system's time when none is given.
  std::optional<int64_t> utcMilliseconds;
  bool isFullscreen = false;
};

/// Reads the command line. For `--help`, `--version` or a bad option it prints what is due and ends the process.
Options ParseOptions(int argc, char** argv, const std::string& description, bool hasWindow);

}  // namespace App
