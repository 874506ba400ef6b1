/*
 * Lays children out in a column by passing the same vertical flag to the base for measuring and
 * placing, so both agree.
 */
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayoutAlongAxis(int axis) override { SetChildrenAlongAxis(axis, true); }
    void CalcAlongAxis(int axis, float& min, float& preferred, float& flexible) const override {
        CalcAlongAxisFor(axis, true, min, preferred, flexible);
    }
};

}  // namespace engine
