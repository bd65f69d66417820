#pragma once

/// Each prints its rows, and needs a process of its own.
namespace Bench {

void MeasureStartUp();
void MeasureToppings();
void MeasureRoom();
void MeasureLibrary();
void MeasurePlayThrough();
void MeasureRepetition();

}  // namespace Bench
