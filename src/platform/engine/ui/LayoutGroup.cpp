/*
 * Supplies the measuring and placing steps that layout groups share. Size queries go through Get
 * to the subclass's CalcAlongAxis, while the protected helpers turn alignment and padding into a
 * start offset and write positions into child rects.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        auto* rt = ComponentAs<RectTransform>(t);
        if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
        bool ignore = false;
        // One active, enabled LayoutElement that ignores layout is enough to exclude the child,
        // whatever its others say.
        for (const auto& c : rt->gameObject()->components())
            if (auto* le = ComponentAs<LayoutElement>(c.get());
                le && le->isActiveAndEnabled() && le->ignoreLayout)
                ignore = true;
        if (!ignore) out.push_back(rt);
    }
    return out;
}

// Recomputes all three sizes on each query and keeps none, so reading width and height sizes
// repeatedly repeats the subclass's work.
float LayoutGroup::Get(int axis, int which) const {
    float min = 0, pref = 0, flex = 0;
    CalcAlongAxis(axis, min, pref, flex);
    return which == 0 ? min : which == 1 ? pref : flex;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    // The alignment is read as a 3 by 3 grid, row by row: value 5 is column 2 and row 1, giving
    // 1.0 across and 0.5 down.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const Rect r = rectTransform()->rect();
    const float available = axis == 0 ? r.width : r.height;
    // With width 200, padding 10 on each side and 120 required, 60 is left over, so centred
    // children start at 10 + 30 = 40. Children that need too much make this negative, and centring
    // then shifts the start back.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    rect->m_AnchorMin = {0.0f, 1.0f};
    rect->m_AnchorMax = {0.0f, 1.0f};
    Vector2 p = rect->m_AnchoredPosition;
    const float size = rect->m_SizeDelta[axis];
    // Positions run from the parent's top left, but anchored y grows upwards, hence the negation.
    // For position 40, size 100, pivot 0.5 and scale 1, x is 90 and y is -90.
    p[axis] = axis == 0 ? pos + size * rect->m_Pivot[axis] * scaleFactor
                        : -pos - size * (1.0f - rect->m_Pivot[axis]) * scaleFactor;
    rect->PlaceAtAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (!rect) return;
    // The size must be written first, because the other overload reads it back to find the pivot.
    rect->m_SizeDelta[axis] = size;
    SetChildAlongAxis(rect, axis, pos, scaleFactor);
}

void LayoutGroup::OnAttached() {
    UIBehaviour::OnAttached();
    m_layoutCount.Attach(transform());
}

void LayoutGroup::OnRemoved() {
    m_layoutCount.Remove(transform());
    UIBehaviour::OnRemoved();
}

ENGINE_COMPONENT(LayoutGroup) {
    type.Base<UIBehaviour>()
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
}

}  // namespace engine
