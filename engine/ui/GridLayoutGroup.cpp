/*
 * Arranges children in equal cells, one axis per call. The row count depends on the group's
 * current width when the constraint is flexible, so the width has to be settled before sizes or
 * positions along y are asked for. The reported sizes and the placement along y share one shape
 * calculation, which keeps them in agreement.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void GridLayoutGroup::GridShape(int n, int& columns, int& rows) const
{
    columns = 1;
    rows = 1;
    if (n <= 0)
        return;
    if (_constraint == ConstraintKind::FixedColumnCount)
    {
        columns = std::min(_constraintCount, n);
        // Rounds up so that a partly filled last row still counts: 7 children in 3 columns give 3
        // rows.
        rows = (n + _constraintCount - 1) / _constraintCount;
    }
    else if (_constraint == ConstraintKind::FixedRowCount)
    {
        rows = std::min(_constraintCount, n);
        columns = (n + _constraintCount - 1) / _constraintCount;
    }
    else
    {
        float width = OwnSize(0) - PaddingTotal(0);
        // Columns need one gap fewer than there are cells, so one spacing is added to the width
        // before dividing: width 320, cell 100 and spacing 10 give 330 / 110 = 3. The small
        // addition keeps rounding error from losing a column that fits exactly. A cell plus
        // spacing of zero or less would break the division, so all children go in one row.
        int fit =
            _cellSize.X + _spacing.X > 0
                ? static_cast<int>(std::floor((width + _spacing.X + 0.001f) / (_cellSize.X + _spacing.X)))
                : n;
        columns = std::clamp(fit, 1, n);
        rows = (n + columns - 1) / columns;
    }
}

LayoutGroup::Sizes GridLayoutGroup::Calc(int axis) const
{
    int n = static_cast<int>(LayoutChildren().size());
    float cell = axis == 0 ? _cellSize.X : _cellSize.Y;
    float gap = axis == 0 ? _spacing.X : _spacing.Y;
    int count = 1;
    // The width wish cannot use the current width, so a flexible grid asks for a roughly square
    // shape: 10 children ask for 4 columns.
    if (axis == 0)
    {
        if (_constraint == ConstraintKind::FixedColumnCount)
            count = std::min(_constraintCount, std::max(n, 1));
        else if (_constraint == ConstraintKind::FixedRowCount)
            count = (n + _constraintCount - 1) / _constraintCount;
        else
            count = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    else
    {
        int columns, rows;
        GridShape(n, columns, rows);
        count = rows;
    }
    count = std::max(count, n > 0 ? 1 : 0);
    Sizes s;
    s.Preferred = PaddingTotal(axis) + count * cell + std::max(0, count - 1) * gap;
    // A flexible grid can shrink to a single column and wrap into more rows; other cases cannot
    // give up any cells.
    s.Min = _constraint == ConstraintKind::Flexible && axis == 0 ? PaddingTotal(0) + cell : s.Preferred;
    return s;
}

void GridLayoutGroup::SetLayout(int axis)
{
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    int columns, rows;
    GridShape(n, columns, rows);
    if (_startAxis == Axis::Vertical && _constraint == ConstraintKind::Flexible)
    {
        // Filling columns first still uses as many columns as fit; rows follow from them.
        rows = (n + columns - 1) / std::max(columns, 1);
    }
    float cell = axis == 0 ? _cellSize.X : _cellSize.Y;
    float gap = axis == 0 ? _spacing.X : _spacing.Y;
    int cells = axis == 0 ? columns : rows;
    float block = cells * cell + std::max(0, cells - 1) * gap;
    float inner = OwnSize(axis) - PaddingTotal(axis);
    // Shifts the whole block by its share of the spare room: 80 spare at alignment 0.5 moves it by
    // 40.
    float start = PaddingStart(axis) + (inner - block) * AlignmentOnAxis(axis);
    for (int i = 0; i < n; ++i)
    {
        int column, row;
        if (_startAxis == Axis::Horizontal)
        {
            column = i % columns;
            row = i / columns;
        }
        else
        {
            row = i % rows;
            column = i / rows;
        }
        // A start corner on the right or at the bottom counts that axis's cells from the far side.
        const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
        const bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
        // With 3 columns, column 0 becomes 2, so an incomplete row leaves its gap on the left.
        if (fromRight)
            column = columns - 1 - column;
        if (fromBottom)
            row = rows - 1 - row;
        int index = axis == 0 ? column : row;
        SetChildAlongAxis(*children[i], axis, start + index * (cell + gap), cell);
    }
}

} // namespace Engine
