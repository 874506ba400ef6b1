#pragma once

namespace engine {

class RectTransform;

/// The sizes layout sees for a rect, combined from its layout elements (text, images, groups, layout
/// element): the highest priority with an opinion wins, ties take the larger value.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    /// Never below the min size.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    /// The three sizes at once, from one pass over the rect's elements (what a layout group asks of each
    /// child).
    struct Sizes {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
    };
    static Sizes GetSizes(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }
};

}  // namespace engine
