/*
 * Measures and places the children of rows, columns and grids, and fits a rectangle to its
 * reported size. The calculate methods store minimum, preferred and flexible totals per axis, and
 * the set methods then divide the group's real size using those totals and the collected children.
 * The horizontal calculation has to come first, since it alone collects the children and clears
 * the tracker. The horizontal placement has to precede the vertical calculation, because a
 * flexible grid derives its rows from its final width. Positions are measured from the left and
 * top edges.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine::UI {

// ---- LayoutGroup ---------------------------------------------------------------------------

std::shared_ptr<RectTransform> LayoutGroup::OwnRect() const {
    GameObject* object = GetGameObject();
    return object ? RectTransform::Of(*object) : nullptr;
}

void LayoutGroup::CollectChildren() {
    // Rebuilt from nothing each time, so children that were removed, disabled or told to ignore
    // the layout since the last pass drop out.
    _rectChildren.clear();
    GameObject* object = GetGameObject();
    if (!object) return;
    for (auto& child : object->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto rect = child->GetComponent<RectTransform>();
        if (!rect || LayoutUtility::IgnoresLayout(*rect)) continue;
        _rectChildren.push_back(rect);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    // Cleared only here, at the start of a pass, so the entries of the horizontal and vertical
    // placement gather side by side.
    _tracker.Clear();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    AxisRef(_totalMin, axis) = totalMin;
    AxisRef(_totalPreferred, axis) = totalPreferred;
    AxisRef(_totalFlexible, axis) = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(_childAlignment) : VerticalAlignmentFromTop(_childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    // The caller's size excludes padding, so it is added here once. With a width of 300, padding
    // of 10 left and 20 right, and content of 200, the surplus is 70; an alignment of 0.5 then
    // gives 10 + 35 = 45. Content that is too large makes the surplus negative, and a non-zero
    // alignment shifts it back past the padding.
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float available = AxisOf(OwnRect()->Size(), axis);
    const float surplus = available - required;
    return (axis == 0 ? _padding.Left : _padding.Top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // Hands the child's own SizeDelta back as the size, so only its placement is meant to change.
    SetChildAlongAxis(child, axis, position, AxisOf(child.SizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Each call adds an entry, so a child placed on both axes is listed more than once. The child
    // must be owned by a shared pointer for shared_from_this to work.
    _tracker.Add(this, std::static_pointer_cast<RectTransform>(child.shared_from_this()),
                 DrivenProperties::AnchoredPosition | DrivenProperties::Anchors | DrivenProperties::SizeDelta);
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

// ---- HorizontalOrVerticalLayoutGroup ------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                                                 float& preferred, float& flexible) const {
    if (!controlSize) {
        // An uncontrolled child counts with the size it already has, and with equal minimum and
        // preferred sizes it does not shrink in the division of space.
        min = AxisOf(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their cell then grows while the child keeps its size
    // and is aligned within it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis runs across the row or column: the height of a row (false, 1) or the
    // width of a column (true, 0). Sizes are added up along the direction and only the largest
    // counts across it.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = RectChildren();
    for (const auto& child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Padding is added to each child here because the maximum, unlike the sum, is compared
            // with a total that already contains it.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added one spacing after itself, and the last one has no neighbour. With padding
    // 20, spacing 10 and minimums of 50 and 80, the total is 20 + 60 + 90 - 10 = 160. Without
    // children only the padding remains.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = AxisOf(OwnRect()->Size(), axis);
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    // A copy, so the loops hold their own references to the children while placing them.
    const auto children = RectChildren();
    if (alongOtherAxis) {
        const float inner = size - padding;
        for (const auto& child : children) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The cell may be larger than the child. With 200 inside the padding, force expand
                // on and a child of 80, an alignment of 0.5 moves it by 60; without force expand
                // the cell equals the child, the offset is 0 and StartOffset does the aligning.
                const float offsetInCell = (required - AxisOf(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float position = axis == 0 ? Padding().Left : Padding().Top;
    float flexibleMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        // Surplus has two uses. If no child is flexible, the children move as one block by the
        // alignment; padding is subtracted because StartOffset adds it again. Otherwise it is
        // shared by weight: a surplus of 100 with weights 1 and 3 gives a multiplier of 25, so the
        // children grow by 25 and 75.
        if (TotalFlexible(axis) == 0) {
            position = StartOffset(axis, TotalPreferred(axis) - padding);
        } else {
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float minMaxLerp = 0;
    // Tells how far all children stand between minimum and preferred size: totals of 200 and 300
    // in a size of 250 give 0.5. Below the total minimum it stays 0, so children keep their
    // minimum and overflow. Equal totals would divide by zero, and there minimum and preferred
    // agree for each child anyway.
    if (TotalMin(axis) != TotalPreferred(axis)) minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (const auto& child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - AxisOf(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child smaller than
        // its cell does not pull the next one closer.
        position += childSize + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call must come first: the sums below run over the children it collects.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
// Works on the children collected by the horizontal calculation.
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- GridLayoutGroup -------------------------------------------------------------------------

namespace {
// Rounds up for positive divisors: 7 children in lines of 3 need (7 + 3 - 1) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, _constraintCount);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 7 children ask for 3 columns, while a single column is
        // enough as the minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // One spacing is taken off because n cells have n - 1 gaps: 3 columns of 100 with spacing 10
    // and padding 20 take 20 + 330 - 10 = 340. The flexible -1 means no opinion.
    SetLayoutInputForAxis(Padding().Horizontal() + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          Padding().Horizontal() + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // Reads the width set by the horizontal placement. The extra spacing stands for the gap
        // the last cell does not need, and 0.001 keeps an exact fit from being rounded down: 340
        // wide with padding 20, cells of 100 and spacing 10 gives 330.001 / 110, so 3 columns.
        const float width = OwnRect()->Size().x;
        const int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - Padding().Horizontal() + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
        minRows = CeilDiv(count, cellCountX);
    }
    const float minSpace = Padding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first, so that the vertical pass places children of their final size.
        for (const auto& child : children) {
            // The position 0 is provisional; the vertical pass sets both coordinates, since a
            // cell's column and row depend on the width and the height together.
            SetChildAlongAxis(*child, 0, 0, _cellSize.x);
            SetChildAlongAxis(*child, 1, 0, _cellSize.y);
        }
        return;
    }
    const Vector2 size = OwnRect()->Size();
    int cellCountX = 1, cellCountY = 1;
    auto cellsFitting = [](float space, float padding, float cell, float spacing) {
        if (cell + spacing <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((space - padding + spacing + 0.001f) / (cell + spacing))));
    };
    if (_constraint == Constraint::FixedColumnCount) {
        cellCountX = _constraintCount;
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (_constraint == Constraint::FixedRowCount) {
        cellCountY = _constraintCount;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        cellCountX = cellsFitting(size.x, Padding().Horizontal(), _cellSize.x, _spacing.x);
        cellCountY = cellsFitting(size.y, Padding().Vertical(), _cellSize.y, _spacing.y);
    }
    // Relies on the order of the Corner values: the remainder tells left from right, the quotient
    // upper from lower. LowerRight is 3 and gives 1 and 1.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int cellsPerMainAxis = 0, actualX = 0, actualY = 0;
    if (_startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Limits the block to the cells that the children can occupy, so that alignment ignores
        // empty columns: 3 children with room for 5 columns count as 3 wide.
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    }
    const Vector2 required{static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                           static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // The main axis fills first. With 3 cells per row, child 3 lands in column 0 of row 1; a
        // right start corner mirrors the column to 3 - 1 - 0 = 2.
        int x = _startAxis == GridAxis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = _startAxis == GridAxis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        auto& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

// ---- ContentSizeFitter -----------------------------------------------------------------------

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    GameObject* object = GetGameObject();
    if (mode == FitMode::Unconstrained || !object) return;
    auto rect = RectTransform::Of(*object);
    // Asks for the combined size of the elements on its own object, so a layout group there
    // supplies its totals. They must have been calculated for this axis beforehand.
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace Engine::UI
