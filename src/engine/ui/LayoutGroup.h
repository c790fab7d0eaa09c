/*
 * Declares the layouts that arrange children in rows, columns or grids, and a fitter that sizes
 * its own rectangle. A group is both a layout element, reporting totals upwards, and a controller,
 * placing its children from those same totals. The shared base keeps the child list, padding,
 * alignment and totals, while the derived classes supply the arithmetic. Property setters only
 * store the value and mark the layout dirty, even when the value is unchanged; nothing moves until
 * the layout methods run.
 */
#pragma once

#include "engine/Math.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITypes.h"

#include <memory>
#include <vector>

namespace Engine::UI {

// Space kept free at each edge of a group. Horizontal and Vertical give the sum of both sides,
// which is what size totals need, while placement starts from Left or Top alone.
struct RectOffset {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
};

// Base of the layouts that place an object's children. The children it places are the active
// ones with a rectangle that do not ignore the layout, in sibling order.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding) {
        _padding = padding;
        LayoutRebuilder::MarkLayoutDirty();
    }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        _childAlignment = alignment;
        LayoutRebuilder::MarkLayoutDirty();
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    // These getters return what the last calculation of their axis stored, so they are stale until
    // it has run again. The group keeps the default priority 0, so a LayoutElement on the same
    // object, with its default of 1, overrides each size it has an opinion on.
    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }

    // Holds the result of the last collection, not the current state of the hierarchy.
    const std::vector<std::shared_ptr<RectTransform>>& RectChildren() const { return _rectChildren; }

protected:
    std::shared_ptr<RectTransform> OwnRect() const;
    void CollectChildren();
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Includes the padding, as does TotalPreferred; TotalFlexible is a plain weight without it.
    float TotalMin(int axis) const { return AxisOf(_totalMin, axis); }
    float TotalPreferred(int axis) const { return AxisOf(_totalPreferred, axis); }
    float TotalFlexible(int axis) const { return AxisOf(_totalFlexible, axis); }
    float AlignmentOnAxis(int axis) const;
    // The offset of content of the size from the start edge, by the child alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float position);
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    // Its targets are weak pointers, so a record does not keep a child's rectangle alive.
    DrivenRectTransformTracker _tracker;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    // Shared ownership keeps these rectangles alive until the next collection replaces the list.
    std::vector<std::shared_ptr<RectTransform>> _rectChildren;
    // One value per axis: x holds the horizontal total and y the vertical one.
    Vector2 _totalMin, _totalPreferred, _totalFlexible;
};

// Children in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        LayoutRebuilder::MarkLayoutDirty();
    }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool v) {
        _childForceExpandWidth = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool v) {
        _childForceExpandHeight = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool v) {
        _childControlWidth = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool v) {
        _childControlHeight = v;
        LayoutRebuilder::MarkLayoutDirty();
    }

protected:
    // Stores the totals that SetChildrenAlongAxis reads for the same axis, so it has to run first.
    // In both, isVertical names the direction of the stack, not the axis being handled.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // Used for measuring and for placing alike, so that both see a child with the same sizes.
    void ChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred, float& flexible) const;

    float _spacing = 0;
    // Gives each child a flexible weight of at least 1. With this default, children without a
    // weight of their own share the surplus equally instead of being aligned as a block.
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    // When off, the child's width is left as it is and the group only positions it; the height
    // flag does the same for the other axis.
    bool _childControlWidth = true;
    bool _childControlHeight = true;
};

// A row: widths add up, and the tallest child decides the height.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    QUARVEL_UI_CLONEABLE(HorizontalLayoutGroup)
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// A column: heights add up, and the widest child decides the width.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    QUARVEL_UI_CLONEABLE(VerticalLayoutGroup)
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// Children in cells of one size, row by row or column by column.
class GridLayoutGroup final : public LayoutGroup {
public:
    // The order matters: the placement code splits the value into a column side by remainder and a
    // row side by division.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class GridAxis { Horizontal, Vertical };
    // Flexible derives the columns from the available width; the fixed modes take one count from
    // the constraint and derive the other from the number of children.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    QUARVEL_UI_CLONEABLE(GridLayoutGroup)

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 v) {
        _cellSize = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 v) {
        _spacing = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner v) {
        _startCorner = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    GridAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis v) {
        _startAxis = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint v) {
        _constraint = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int v) {
        // Held at 1 or more, because the count serves as a divisor when children are split into
        // rows and columns.
        _constraintCount = v < 1 ? 1 : v;
        LayoutRebuilder::MarkLayoutDirty();
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // The horizontal pass only gives the cells their size; the vertical one does the actual
    // positioning on both axes, so the first alone does not leave a finished grid.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    // Applied to each child regardless of the sizes it reports.
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{};
    Corner _startCorner = Corner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    // Has no effect while the constraint is Flexible.
    int _constraintCount = 2;
};

// Sizes its own rectangle to its content's minimum or preferred size.
class ContentSizeFitter final : public UIBehaviour, public ILayoutSelfController {
public:
    // Unconstrained leaves the axis untouched, so width and height can be fitted independently.
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    QUARVEL_UI_CLONEABLE(ContentSizeFitter)

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) {
        _horizontalFit = mode;
        LayoutRebuilder::MarkLayoutDirty();
    }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) {
        _verticalFit = mode;
        LayoutRebuilder::MarkLayoutDirty();
    }

    // Fits the width before the vertical pass, so heights that depend on the width can be
    // calculated from the fitted one.
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace Engine::UI
