/*
 * Measures and places children in a single row or column, with isVertical choosing which. On the
 * axis the children follow, sizes and spacing add up and free space is shared out; on the other
 * axis, each child is fitted to the inner size by itself. Both the measuring and the placing read
 * a child through GetChildSizes, so they agree on its sizes. Placing along the main axis measures
 * again through CalcAlongAxisFor rather than relying on an earlier result.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/content/FieldCodec.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        // A child whose size is not controlled counts with its current size as both minimum and
        // preferred.
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    }
    // Applies to uncontrolled children as well: their slot then grows with the free space,
    // although the child itself keeps its size.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxisFor(int axis, bool isVertical, float& totalMin,
                                                       float& totalPreferred, float& totalFlexible,
                                                       std::vector<ChildSizes>* each) const {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    totalMin = combinedPadding;
    totalPreferred = combinedPadding;
    totalFlexible = 0.0f;
    // True when the axis is not the one the children follow: axis 1 for a row, axis 0 for a
    // column.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Recorded before scaling, because SetChildrenAlongAxis applies the scale itself; storing
        // scaled values would apply it twice.
        if (each) each->push_back({min, preferred, flexible});
        if (useScale) {
            const float s = child->localScale()[axis];
            min *= s, preferred *= s, flexible *= s;
        }
        if (alongOtherAxis) {
            // Children do not add up on this axis, so the largest one plus the padding decides.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        // The loop added a gap after every child, the last included. Minimums of 50 and 70 with
        // spacing 10 and padding 10 reach 150, less 10 is 140.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A child may prefer less than its minimum; the total must not, since the interpolation in
    // SetChildrenAlongAxis runs from minimum to preferred.
    totalPreferred = std::max(totalMin, totalPreferred);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    // A local copy, so reversing it changes the placing order and not the order of the children
    // themselves.
    auto children = rectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize =
            size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? child->localScale()[axis] : 1.0f;
            // A child without flexibility stops at its preferred size, and a flexible one may fill
            // the inner size. With 200 inside, a minimum of 50 and a preferred size of 120, the
            // results are 120 and 200. With only 30 inside, both stay at 50 and overflow. The
            // inner max keeps the upper bound from falling below the lower one.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                // The child keeps its size and is aligned within its slot: a slot of 200, a child
                // of 80 and an alignment of 0.5 shift it by 60.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    // Placing a child changes no other child's sizes: each is read once, with the totals.
    float totalMin, totalPreferred, totalFlexible;
    std::vector<ChildSizes> sizes;
    sizes.reserve(children.size());
    CalcAlongAxisFor(axis, isVertical, totalMin, totalPreferred, totalFlexible, &sizes);
    // The sizes were gathered in unreversed order, so they must be turned as well to match
    // children index by index.
    if (reverseArrangement) std::reverse(sizes.begin(), sizes.end());
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        // With no flexible child the whole block moves according to the alignment. Otherwise the
        // surplus is divided by weight: 90 left over for weights 1 and 2 gives 30 per unit, so the
        // children grow by 30 and 60.
        if (totalFlexible == 0.0f)
            pos = GetStartOffset(axis, totalPreferred - static_cast<float>(axis == 0 ? padding.horizontal()
                                                                                     : padding.vertical()));
        else
            itemFlexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0.0f;
    // Tells how far all children move from minimum to preferred size: totals of 100 and 300 in a
    // size of 200 give 0.5. The clamp holds them at their minimum when even that does not fit.
    // Equal totals would divide by zero, so the factor stays 0.
    if (totalMin != totalPreferred)
        minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const ChildSizes& s = sizes[i];
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp);
        childSize += s.flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled slot, not by the child's own size, so a smaller uncontrolled
        // child still takes up its full share.
        pos += childSize * scale + spacing;
    }
}

ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup) {
    type.Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::childScaleWidth)
        .Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::childScaleHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

}  // namespace engine
