#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Scrollbar::value() const {
    float v = m_Value;
    if (m_NumberOfSteps > 1)
        v = std::round(v * static_cast<float>(m_NumberOfSteps - 1)) / static_cast<float>(m_NumberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    const float before = value();
    m_Value = Mathf::Clamp01(v);
    if (before == value()) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float v) {
    m_Size = Mathf::Clamp01(v), UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    Vector2 amin = handleRect->anchorMin(), amax = handleRect->anchorMax();
    const float movement = value() * (1.0f - m_Size);
    if (reverse)
        amin[axis] = 1.0f - movement - m_Size, amax[axis] = 1.0f - movement;
    else
        amin[axis] = movement, amax[axis] = movement + m_Size;
    handleRect->SetAnchorMin(amin);
    handleRect->SetAnchorMax(amax);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    m_dragOffset = Vector2::zero();
    (void)e;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsActive() || !IsInteractable()) return;
    auto* area = handleRect && handleRect->parent() ? dynamic_cast<RectTransform*>(handleRect->parent())
                                                    : rectTransform();
    if (!area) return;
    const Rect r = area->ScreenRect();
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const float remaining = (axis == 0 ? r.width : r.height) * (1.0f - m_Size);
    if (remaining <= 0.0f) return;
    const float handleCorner = (axis == 0 ? e.position.x - r.xMin() : e.position.y - r.yMin()) -
                               (axis == 0 ? r.width : r.height) * m_Size * 0.5f;
    float v = handleCorner / remaining;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) v = 1.0f - v;
    SetValue(v);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

ENGINE_COMPONENT(Scrollbar) {
    type.Base<Selectable>()
        .Field("value", &Scrollbar::m_Value)
        .Field("size", &Scrollbar::m_Size)
        .Field("numberOfSteps", &Scrollbar::m_NumberOfSteps)
        .Field("direction", &Scrollbar::direction)
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue);
}

}  // namespace engine
