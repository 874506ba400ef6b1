/*
 * Runs the base class's layout code with isVertical false, so children follow one another along
 * axis 0 and are each fitted alone on axis 1.
 */
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayoutAlongAxis(int axis) override { SetChildrenAlongAxis(axis, false); }
    void CalcAlongAxis(int axis, float& min, float& preferred, float& flexible) const override {
        CalcAlongAxisFor(axis, false, min, preferred, flexible);
    }
};

}  // namespace engine
