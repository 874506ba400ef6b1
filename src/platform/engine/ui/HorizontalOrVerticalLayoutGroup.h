#pragma once
#include <vector>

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
    /// A child's sizes along an axis as the group reads them (before its scale).
    struct ChildSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    /// The group's totals along an axis; `each`, when given, receives every child's sizes in child order.
    void CalcAlongAxisFor(int axis, bool isVertical, float& min, float& preferred, float& flexible,
                          std::vector<ChildSizes>* each = nullptr) const;
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine
