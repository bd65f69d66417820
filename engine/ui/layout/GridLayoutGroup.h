#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Puts the children into cells of one size, row by row: as many to a row as fit, or "columns" of them. With "rows"
/// it fills column by column instead, and grows sideways.
///
///     "GridLayoutGroup": { "cellSize": [200, 160], "spacing": [20, 20], "columns": 3, "startCorner": "UpperRight",
///                          "childAlignment": "MiddleCenter" }
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { Change(_cellSize, size); }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
  Corner StartCorner() const { return _startCorner; }
  void SetStartCorner(Corner corner) { Change(_startCorner, corner); }
  /// 0 for as many as fit.
  void SetColumns(int columns) { Change(_columns, columns); }

  LayoutSizes Measure(int axis) const override;
  void Arrange(int axis) override;
  void Describe(Fields& fields) override;

 private:
  /// The columns and rows that so many children take up.
  glm::ivec2 CountCells(int children) const;
  float Span(int axis, int cells) const;

  Vec2 _cellSize{100}, _spacing{0};
  Corner _startCorner = Corner::UpperLeft;
  int _columns = 0, _rows = 0;
};

}  // namespace Engine
