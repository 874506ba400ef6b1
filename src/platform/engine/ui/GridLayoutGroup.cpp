/*
 * Measures and places children in a grid of equal cells. CalcAlongAxis reports the sizes the grid
 * asks for, and SetLayoutAlongAxis then applies them, axis 0 before axis 1. The horizontal pass
 * only sizes the children, while the vertical pass places them on both axes. With a flexible
 * constraint the row count depends on the rect's current width, so that width must be settled
 * before the vertical axis is measured.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CalcAlongAxis(int axis, float& min, float& preferred, float& flexible) const {
    const int count = static_cast<int>(rectChildren().size());
    // Used as a divisor below, so a count of zero or less is treated as 1.
    const int cc = std::max(1, constraintCount);
    flexible = -1.0f;
    if (axis == 0) {
        // Flexible grids accept a single column but prefer a roughly square shape: 10 children
        // give a preferred count of 4, the square root rounded up. With a fixed row count the
        // columns are rounded up, so 7 children in 3 rows need 3.
        int minColumns = 0, preferredColumns = 0;
        if (constraint == Constraint::FixedColumnCount)
            minColumns = preferredColumns = cc;
        else if (constraint == Constraint::FixedRowCount)
            minColumns = preferredColumns = (count + cc - 1) / cc;
        else
            minColumns = 1,
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        // Each column counts one cell and one gap, and the gap after the last is taken off: 3
        // columns of 100 with spacing 10 give 330 - 10 = 320, plus padding.
        min = static_cast<float>(padding.horizontal()) +
              (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x;
        preferred = static_cast<float>(padding.horizontal()) +
                    (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x;
        return;
    }
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount)
        minRows = (count + cc - 1) / cc;
    else if (constraint == Constraint::FixedRowCount)
        minRows = cc;
    else {
        const float width = rectTransform()->rect().width;
        // The extra spacing.x stands for the gap the last column does not need, and 0.001 absorbs
        // float rounding. Width 320 without padding, cells of 100 and spacing 10 give 330.001 /
        // 110, so 3 columns, and 7 children then need 3 rows.
        const int cellCountX = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                              (cellSize.x + spacing.x))));
        minRows = (count + cellCountX - 1) / cellCountX;
    }
    min = preferred = static_cast<float>(padding.vertical()) +
                      (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
}

void GridLayoutGroup::SetLayoutAlongAxis(int axis) {
    const auto children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; positions need both axes and are set in the vertical pass.
        for (RectTransform* c : children) {
            // With both anchors on one point, the size delta is the child's whole size and does
            // not vary with the parent's.
            c->m_AnchorMin = c->m_AnchorMax = {0.0f, 1.0f};
            c->m_SizeDelta = cellSize;
        }
        return;
    }
    // An empty grid would give the clamps below an upper bound of 0 under their lower bound of 1,
    // which std::clamp does not allow.
    if (count == 0) return;
    const Rect r = rectTransform()->rect();
    const int cc = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = cc;
        // Rounds up so that a partly filled last row counts: 7 children in 3 columns make 2 + 1 =
        // 3 rows.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = cc;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX =
            cellSize.x + spacing.x <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor(
                                  (r.width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                  (cellSize.x + spacing.x))));
        cellCountY =
            cellSize.y + spacing.y <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor(
                                  (r.height - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) /
                                  (cellSize.y + spacing.y))));
    }
    // The corner's value packs two choices: odd means right, 2 and above means lower. LowerLeft,
    // 2, gives cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Only the cells in use count towards the aligned block. With 5 children and room for 3
        // columns and 4 rows, the block is 3 by 2, so alignment does not reserve the two empty
        // rows.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    const Vector2 required{
        static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal)
            px = i % cellsPerMainAxis, py = i / cellsPerMainAxis;
        else
            px = i / cellsPerMainAxis, py = i % cellsPerMainAxis;
        // Mirrors the index within the used cells: with 3 columns, column 0 becomes 2 and column 1
        // stays.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x, 1.0f);
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y, 1.0f);
    }
}

ENGINE_COMPONENT(GridLayoutGroup) {
    type.Base<LayoutGroup>()
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine
