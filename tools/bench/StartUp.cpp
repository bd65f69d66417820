/*
 * Compares the game's start with that of a program that only opens a window and clears it. Both
 * are spawned 15 times and timed until the first byte on their standard output, and the medians
 * are compared. The two take turns, so that a change in the machine's load falls on both.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "tests/support/TemporaryFolder.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/Report.h"

namespace Bench {
namespace {

constexpr int RUNS = 15;

// Goes by the running program's own path, so the working directory does not matter, but the
// programs must lie in one folder.
std::string Beside(const char* program) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

/// Starts the program with no shell between, gives it `input`, and times until the first byte of its answer.
double MillisecondsToFirstAnswer(std::vector<std::string> command, const std::string& input = {}) {
  int in[2], out[2];
  // Close-on-exec keeps the pipes' other ends out of the child; only the copies made by dup2 stay
  // open. Otherwise the child would hold its own input open and never see it end.
  if (pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
  std::vector<char*> arguments;
  // These pointers lead into `command`, which must stay unchanged until the spawn.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int error = posix_spawn(&child, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  close(in[0]);
  // With this end still open here, the read below would wait forever for a child that ends without
  // an answer.
  close(out[1]);
  char first = 0;
  // An empty input passes too, since 0 bytes written equals its size.
  const bool isAnswered =
      error == 0 && write(in[1], input.data(), input.size()) == std::ssize(input) && read(out[0], &first, 1) == 1;
  // Taken before the wait, so that the child's ending is not counted.
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // The end of its input ends the driver.
  close(in[1]);
  close(out[0]);
  if (error == 0) waitpid(child, nullptr, 0);
  if (!isAnswered) throw std::runtime_error("No answer from " + command[0]);
  return milliseconds;
}

}  // namespace

void MeasureStartUp() {
  const Testing::TemporaryFolder device;
  std::vector<double> bareTimes, gameTimes;
  for (int run = 0; run < RUNS; ++run) {
    bareTimes.push_back(MillisecondsToFirstAnswer({Beside("pizzeria-bare-window")}));
    // The second frame is the first that shows the splash.
    gameTimes.push_back(MillisecondsToFirstAnswer({Beside("pizzeria-drive"), "--device", device.Path()},
                                                  R"({"do": "step", "frames": 2, "draw": true})"
                                                  "\n"));
  }
  PrintHeading("Start");
  PrintRow("to the first picture, against 1.5 bare windows", Median(gameTimes), 1.5 * Median(bareTimes), "ms");
}

}  // namespace Bench
