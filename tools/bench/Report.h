#pragma once

#include <string>
#include <vector>

namespace Bench {

void PrintHeading(const std::string& title);
/// One line of the table: what was measured against the most that it should be.
void PrintRow(const std::string& what, double measured, double goal, const std::string& unit);

/// The value that this share of the samples do not exceed.
double Percentile(std::vector<double> samples, double share);
inline double Median(std::vector<double> samples) { return Percentile(std::move(samples), 0.5); }
inline double Megabytes(size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

}  // namespace Bench
