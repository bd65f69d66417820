#pragma once

/// Each prints its rows, and needs a process of its own.
namespace Bench {

void MeasureStartUp();
void MeasureToppings();
void MeasurePlayThrough();
void MeasureRepetition();

}  // namespace Bench
