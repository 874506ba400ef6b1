#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in cells of one size, filled row by row or column by column from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayoutAlongAxis(int axis) override;
    void CalcAlongAxis(int axis, float& min, float& preferred, float& flexible) const override;
};

}  // namespace engine
