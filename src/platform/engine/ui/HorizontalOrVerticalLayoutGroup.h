#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in a row or a column, sized from their min/preferred/flexible sizes as the group controls them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxisFor(int axis, bool isVertical, float& min, float& preferred, float& flexible) const;
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine
