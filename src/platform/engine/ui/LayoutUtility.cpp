#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <class Get>
float LayoutProperty(const RectTransform* rect, Get get, float fallback) {
    if (!rect) return 0.0f;
    float value = fallback;
    int priority = -1 << 30;
    // Asked for every rect of every layout pass: the type tests go through the type records.
    for (const auto& owned : rect->gameObject()->components()) {
        Component* c = owned.get();
        auto* e = ComponentAs<ILayoutElement>(c);
        if (!e) continue;
        if (auto* b = ComponentAs<SwitchableComponent>(c); b && !b->isActiveAndEnabled()) continue;
        const float v = get(*e);
        if (v < 0.0f) continue;
        const int p = e->layoutPriority();
        if (p > priority)
            priority = p, value = v;
        else if (p == priority && v > value)
            value = v;
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float pref = axis == 0
                           ? LayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                           : LayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : LayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
