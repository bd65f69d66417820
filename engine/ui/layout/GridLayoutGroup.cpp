/*
 * Lays children out in cells of one size, one axis per call. Measure and Arrange both take the
 * columns and rows from CountCells, so the size asked for agrees with the cells that get filled.
 * When the columns adapt to the width, the count follows the node's current width, so the height
 * is right only once the width is settled.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

namespace Engine {
namespace {

// Keeps a rounding error from costing a column that fits exactly.
constexpr float FIT_TOLERANCE = 0.01f;

int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

void GridLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", _cellSize);
  fields("spacing", _spacing);
  fields("startCorner", _startCorner);
  fields("columns", _columns);
  fields("rows", _rows);
}

glm::ivec2 GridLayoutGroup::CountCells(int children) const {
  if (children == 0) return {0, 0};
  // A row count takes precedence over a column count: 7 children in 3 rows need 3 columns.
  if (_rows > 0) return {DivideRoundingUp(children, _rows), std::min(_rows, children)};

  int columns = std::min(_columns, children);
  if (columns <= 0) {
    // Tries fewer columns until they fit, but keeps one even if it is too wide. Cells of 100 with
    // spacing 20 in a room of 350 span 580, 460, then 340, so 5 children get 3 columns.
    for (columns = children; columns > 1 && Span(0, columns) > InnerSize(0) + FIT_TOLERANCE;) --columns;
  }
  return {columns, DivideRoundingUp(children, columns)};
}

float GridLayoutGroup::Span(int axis, int cells) const {
  return cells > 0 ? static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

LayoutSizes GridLayoutGroup::Measure(int axis) const {
  const float preferred =
      Span(axis, CountCells(static_cast<int>(PlacedChildren().size()))[axis]) + GetPadding().Total(axis);
  const bool adaptsToWidth = axis == 0 && _columns <= 0 && _rows <= 0;
  if (adaptsToWidth) return {.min = _cellSize.x + GetPadding().Total(axis), .preferred = preferred, .flexible = 1};
  return {.min = preferred, .preferred = preferred};
}

void GridLayoutGroup::Arrange(int axis) {
  const std::vector<Node*> children = PlacedChildren();
  const int count = static_cast<int>(children.size());
  const glm::ivec2 cells = CountCells(count);
  const bool isReversed = axis == 0 ? _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight
                                    : _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
  // The axis along which neighbouring children follow each other: y when rows are set, else x.
  const int filledFirst = _rows > 0 ? 1 : 0;
  const float start = AlignedStart(axis, Span(axis, cells[axis]));
  for (int index = 0; index < count; ++index) {
    // With 3 columns, index 4 falls in column 4 % 3 = 1 and row 4 / 3 = 1.
    int cell = axis == filledFirst ? index % cells[filledFirst] : index / cells[filledFirst];
    if (isReversed) cell = cells[axis] - 1 - cell;
    Place(*children[index], axis, start + static_cast<float>(cell) * (_cellSize[axis] + _spacing[axis]),
          _cellSize[axis]);
  }
}

}  // namespace Engine
