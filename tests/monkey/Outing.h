#pragma once

#include <cstdint>
#include <string>

#include "tests/monkey/Monkey.h"

namespace Testing {

struct OutingOptions {
  /// Decides everything. Seeds in a row take the moods of the network in turn.
  uint64_t seed = 1;
  int bursts = 40;
  /// Prints each burst, each press and every line of the log, and after a failure where the controls are.
  bool isVerbose = false;
  /// Where to put a picture of the screen after a failure.
  std::string shotPath;
  /// Where to write what goes into the trace, a line a frame, to find where two runs of a seed part.
  std::string tracePath;
};

struct OutingReport {
  InputCount count;
  int64_t frames = 0;
  /// Sums up the scenes, sounds, requests in flight and inputs of every frame. Two runs of a seed give the same.
  uint64_t trace = 0;
  /// Empty when all went well.
  std::string failure;
};

/// One run of the game with a monkey at it. Burst after burst it is set down somewhere and let loose; then a guide must
/// be able to finish the pizza or get home. An error line that the network does not explain is a failure too. The game
/// quits with the monkey's fingers still on it. Like a `Play`, this is good once in a process.
OutingReport GoOnOuting(const OutingOptions& options);

}  // namespace Testing
