#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/Play.h"
#include "tools/bench/Measurements.h"

/// Measures the game against its goals: everything, or the measurements that the arguments name.
int main(int argc, char** argv) {
  const std::pair<std::string_view, void (*)()> measurements[] = {
      {"start", Bench::MeasureStartUp},   {"toppings", Bench::MeasureToppings}, {"room", Bench::MeasureRoom},
      {"library", Bench::MeasureLibrary}, {"play", Bench::MeasurePlayThrough},  {"repeat", Bench::MeasureRepetition},
  };
  for (const auto& [name, measure] : measurements) {
    if (argc == 1 || std::find(argv + 1, argv + argc, name) != argv + argc) Testing::InOwnProcess(measure);
  }
  return testing::Test::HasFailure();
}
