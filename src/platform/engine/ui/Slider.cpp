#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::OnCreated() {
    m_Value = ClampValue(m_Value), UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    float c = std::clamp(v, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    if (m_WholeNumbers) c = std::round(c);
    return c;
}

float Slider::value() const {
    return m_WholeNumbers ? std::round(m_Value) : m_Value;
}

void Slider::Set(float v, bool notify) {
    const float c = ClampValue(v);
    if (m_Value == c) return;
    m_Value = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(c);
}

void Slider::SetMinValue(float v) {
    m_MinValue = v, Set(m_Value, true), UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    m_MaxValue = v, Set(m_Value, true), UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    m_WholeNumbers = v, Set(m_Value, true), UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0.0f;
    return Mathf::InverseLerp(m_MinValue, m_MaxValue, value());
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(m_MinValue, m_MaxValue, v));
}

void Slider::UpdateVisuals() {
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float n = normalizedValue();
    if (fillRect) {
        Vector2 amin = fillRect->anchorMin(), amax = fillRect->anchorMax();
        if (reverse)
            amin[axis] = 1.0f - n, amax[axis] = 1.0f;
        else
            amin[axis] = 0.0f, amax[axis] = n;
        fillRect->SetAnchorMin(amin);
        fillRect->SetAnchorMax(amax);
    }
    if (handleRect) {
        Vector2 amin = handleRect->anchorMin(), amax = handleRect->anchorMax();
        amin[axis] = amax[axis] = reverse ? 1.0f - n : n;
        handleRect->SetAnchorMin(amin);
        handleRect->SetAnchorMax(amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = handleRect && handleRect->parent()
                              ? dynamic_cast<RectTransform*>(handleRect->parent())
                              : rectTransform();
    if (!area) return;
    const Rect r = area->ScreenRect();
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    float n = ((axis == 0 ? e.position.x : e.position.y) - (axis == 0 ? r.xMin() : r.yMin())) / size;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.0f - n;
    SetNormalizedValue(Mathf::Clamp01(n));
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsActive() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
    Selectable::OnPointerDown(e);
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsActive() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

ENGINE_COMPONENT(Slider) {
    type.Base<Selectable>()
        .Field("minValue", &Slider::m_MinValue)
        .Field("maxValue", &Slider::m_MaxValue)
        .Field("wholeNumbers", &Slider::m_WholeNumbers)
        .Field("value", &Slider::m_Value)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
