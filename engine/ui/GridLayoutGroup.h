#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine
{

// Places children in cells of one size, filling rows first (or columns first), from the start corner
// (the top-left unless set). The block of cells is aligned in the group by the child alignment.
class GridLayoutGroup : public LayoutGroup
{
public:
    enum class Axis : uint8_t
    {
        Horizontal, // fill a row, then the next
        Vertical
    };
    enum class Corner : uint8_t
    {
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight
    };
    enum class ConstraintKind : uint8_t
    {
        Flexible, // as many columns as fit the width
        FixedColumnCount,
        FixedRowCount
    };

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 v) { _cellSize = v; }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 v) { _spacing = v; }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner v) { _startCorner = v; }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis v) { _startAxis = v; }
    ConstraintKind Constraint() const { return _constraint; }
    void SetConstraint(ConstraintKind kind, int count = 1)
    {
        _constraint = kind;
        _constraintCount = count < 1 ? 1 : count;
    }

    void SetLayout(int axis) override;

protected:
    Sizes Calc(int axis) const override;

private:
    // Columns and rows for n children at the group's current width.
    void GridShape(int n, int& columns, int& rows) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    ConstraintKind _constraint = ConstraintKind::Flexible;
    int _constraintCount = 2;
};

} // namespace Engine
