#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
/// One size's winner among a rect's elements: the highest priority with an opinion, ties the larger value.
struct Pick {
    float value = 0.0f;
    int priority = -1 << 30;
    void Offer(float v, int p) {
        if (v < 0.0f) return;
        if (p > priority)
            priority = p, value = v;
        else if (p == priority && v > value)
            value = v;
    }
};

/// Calls `visit` with each enabled layout element of the rect's object, in component order.
template <class Visit>
void ForEachElement(const RectTransform* rect, Visit visit) {
    // Asked for every rect of every layout pass: the type tests go through the type records.
    for (const auto& owned : rect->gameObject()->components()) {
        Component* c = owned.get();
        auto* e = ComponentAs<ILayoutElement>(c);
        if (!e) continue;
        if (auto* b = ComponentAs<SwitchableComponent>(c); b && !b->isActiveAndEnabled()) continue;
        visit(*e);
    }
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetSizes(rect, axis).min;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return GetSizes(rect, axis).preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetSizes(rect, axis).flexible;
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform* rect, int axis) {
    if (!rect) return {};
    Pick min, preferred, flexible;
    ForEachElement(rect, [&](const ILayoutElement& e) {
        const int p = e.layoutPriority();
        min.Offer(axis == 0 ? e.minWidth() : e.minHeight(), p);
        preferred.Offer(axis == 0 ? e.preferredWidth() : e.preferredHeight(), p);
        flexible.Offer(axis == 0 ? e.flexibleWidth() : e.flexibleHeight(), p);
    });
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace engine
