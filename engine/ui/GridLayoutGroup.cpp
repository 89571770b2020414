/*
 * Lays children out in equal cells over four passes that share the child list and the grid's
 * settings. The two input passes turn the child count into a number of columns and rows and report
 * the room these need. The two set passes then apply the result: the horizontal one only fixes
 * anchors and sizes, and the vertical one places the cells on both axes. Widths have to be settled
 * before the vertical passes, because a flexible grid derives its columns from the rectangle's
 * current width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Division rounded up for counts that are not negative: 7 children in rows of 3 give 3 rows, 6
// give 2. A divisor of zero or less returns `a` instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? a : a / b + (a % b != 0 ? 1 : 0); }

// Cells of `cell` with `spacing` between them that fit in `space`, at least 1.
int CellsThatFit(float space, float cell, float spacing) {
    // Cells that take up no room fit without limit; returning here also keeps the divisor below
    // positive.
    if (cell + spacing <= 0.0f) return INT_MAX;
    // n cells have only n - 1 gaps, so one extra spacing is added to the space before dividing:
    // 320 units with cells of 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps an exact fit
    // from being rounded down to one cell fewer.
    const float n = std::floor((space + spacing + 0.001f) / (cell + spacing));
    // Space that is NaN, infinite or too small for a single cell still yields 1, so callers can
    // divide by the result.
    if (!std::isfinite(n) || n < 1.0f) return 1;
    return n > static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

}  // namespace

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    t.Base<LayoutGroup>()
        .Field("startCorner", &GridLayoutGroup::startCorner_)
        .Field("startAxis", &GridLayoutGroup::startAxis_)
        .Field("cellSize", &GridLayoutGroup::cellSize_)
        .Field("spacing", &GridLayoutGroup::spacing_)
        .Field("constraint", &GridLayoutGroup::constraint_)
        .Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount();
    } else if (constraint_ == Constraint::FixedRowCount) {
        // With the rows fixed, the columns follow from the count: 7 children in 3 rows need 3
        // columns.
        minColumns = preferredColumns = CeilDiv(count, constraintCount());
    } else {
        minColumns = 1;
        // A flexible grid can shrink to one column but prefers a roughly square shape: 7 children
        // give ceil(2.65) = 3 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding_.horizontal());
    // Every column is counted with a spacing, so the one after the last column is taken off again:
    // 3 columns of 100 with gaps of 10 are 330 - 10 = 320, plus padding. The flexible size of -1
    // means the grid has no say in sharing out spare room.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount());
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount();
    } else {
        // Reads the width the rectangle has now, not the one asked for in the horizontal input
        // pass, so the row count matches the columns that really fit.
        const float width = rectTransform().rect().width;
        const int columns = CellsThatFit(width - static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
        minRows = CeilDiv(count, columns);
    }
    const float space =
        static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    // Minimum and preferred height are the same, since the rows follow from the column count or
    // the constraint.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Widths first; positions need both axes and are set with the heights.
        for (RectTransform* child : children) {
            const Vector2 upperLeft{0.0f, 1.0f};
            // Anchors and size are written only when they differ, so a child that is already laid
            // out is left untouched.
            if (child->anchorMin() != upperLeft || child->anchorMax() != upperLeft) child->SetAnchors(upperLeft, upperLeft);
            if (child->sizeDelta() != cellSize_) child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // The clamps below use the count as their upper bound with 1 as the lower, which needs at
    // least one child.
    if (count == 0) return;
    const Vector2 size = rectTransform().rect().size();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount();
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount();
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(size.x - static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
        cellsY = CellsThatFit(size.y - static_cast<float>(padding_.vertical()), cellSize_.y, spacing_.y);
    }
    // Splits the corner's number into two flags: odd values are the right-hand corners, and 2 and
    // above the lower ones. LowerLeft = 2 gives cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 1, actualX = 1, actualY = 1;
    // perMainAxis is the number of cells filled before wrapping; actualX and actualY count the
    // columns and rows in use, so that alignment works on the occupied block. With room for 5 by 4
    // cells, 7 children filling rows give perMainAxis 5, actualX 5 and actualY 2.
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    // Size of the occupied block without padding, which is the form GetStartOffset is given.
    const Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                           static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // Child 4 with 3 cells per row lands at x = 1, y = 1; filling columns swaps the two
        // formulas.
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Starting from a right or lower corner mirrors the index within the used cells: with 3
        // columns, x = 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace Engine
