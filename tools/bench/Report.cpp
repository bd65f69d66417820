/*
 * Prints the table of measurements and picks percentiles from samples.
 */
#include "tools/bench/Report.h"

#include <fmt/core.h>

#include <algorithm>

namespace Bench {

void PrintHeading(const std::string& title) { fmt::print("\n{:<64}{:>10}{:>10}\n", title, "measured", "goal"); }

void PrintRow(const std::string& what, double measured, double goal, const std::string& unit) {
  fmt::print("  {:<62}{:>10.4g}{:>10.4g} {:<3}{}\n", what, measured, goal, unit, measured > goal ? " MISSED" : "");
  std::fflush(stdout);
}

// The index is rounded down, with no interpolation: for 600 samples and a share of 0.99 it is 593
// of 0 to 599.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

}  // namespace Bench
