#pragma once

#include <string>

#include "tests/support/Play.h"

/// What the fuzzers share. They feed the running game, so that what a reader lets through is also put to use. Error
/// lines are expected; a caught exception counts as a crash.
namespace Fuzz {

/// Each fuzzer defines this.
void Feed(const std::string& input);

Testing::Play& Game();
void Require(bool holds, const char* what);

/// Showing is far slower than reading, so only one input in `oneIn` is shown. The input itself decides.
bool IsToBeShown(const std::string& input, size_t oneIn);
/// Puts the address of the stand-in service in place of each "$service", so that pictures do arrive.
std::string WithServiceAddress(std::string text);
/// Runs frames with every download finished in between.
void Run(int frames);
/// Taps the controls whose path contains the word.
void TapAll(const std::string& word);
/// Draws a frame, and requires that no node has been sent to infinity.
void Look();

}  // namespace Fuzz
