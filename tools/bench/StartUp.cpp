#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "tests/support/TemporaryFolder.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/Report.h"

namespace Bench {
namespace {

constexpr int RUNS = 15;

std::string Beside(const char* program) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

double MillisecondsToFirstAnswer(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), &pclose);
  if (!output || std::fgetc(output.get()) == EOF) throw std::runtime_error("No answer from " + command);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void MeasureStartUp() {
  const Testing::TemporaryFolder device;
  // The second frame is the first that shows the splash.
  const std::string game = fmt::format(R"(echo '{{"do": "step", "frames": 2, "draw": true}}' | '{}' --device '{}')",
                                       Beside("pizzeria-drive"), device.Path());
  std::vector<double> bareTimes, gameTimes;
  for (int run = 0; run < RUNS; ++run) {
    bareTimes.push_back(MillisecondsToFirstAnswer(fmt::format("'{}'", Beside("pizzeria-bare-window"))));
    gameTimes.push_back(MillisecondsToFirstAnswer(game));
  }
  PrintHeading("Start");
  PrintRow("to the first picture, against 1.5 bare windows", Median(gameTimes), 1.5 * Median(bareTimes), "ms");
}

}  // namespace Bench
