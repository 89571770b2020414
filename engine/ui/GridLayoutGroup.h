/*
 * Holds the settings of a grid layout and declares the four passes that read them. The setters
 * only store their value, so a change takes effect when the layout passes next run.
 */
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

template <class T>
class TypeBuilder;

// Lays its children out in a grid of equal cells, filling rows (or columns) from a corner.
class GridLayoutGroup final : public LayoutGroup {
public:
    // The numbers are part of the layout arithmetic: value % 2 selects the right side and value /
    // 2 the lower one, so they can't be reordered freely.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    // Flexible takes columns and rows from the room available; the fixed modes pin one of them and
    // derive the other from the child count.
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    const char* TypeName() const override { return "GridLayoutGroup"; }
    static void Reflect(TypeBuilder<GridLayoutGroup>& t);

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { startCorner_ = c; }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { startAxis_ = a; }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& s) { cellSize_ = s; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(const Vector2& s) { spacing_ = s; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    // Columns or rows of a fixed constraint, >= 1.
    int constraintCount() const { return constraintCount_ < 1 ? 1 : constraintCount_; }
    // The getter applies the same limit again because Reflect exposes the raw member, which can be
    // set without passing through here.
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Axis 0 sets only anchors and sizes; axis 1 sets the positions on both axes, so it has to
    // come second.
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Constraint constraint_ = Constraint::Flexible;
    // Read only under a fixed constraint; a flexible grid ignores it.
    int constraintCount_ = 2;
};

}  // namespace Engine
