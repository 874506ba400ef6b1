#pragma once
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueChangedEvent.h"

namespace engine {

class RectTransform;

/// A value between a minimum and a maximum (whole numbers optionally), set by code or by dragging.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    ValueChangedEvent<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    /// The fill's right (or top) anchor follows the normalised value; the handle's anchors too.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return m_MinValue; }
    void SetMinValue(float v);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool v);

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    float m_MinValue = 0.0f;  // content fields
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;

protected:
    void OnCreated() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
};

}  // namespace engine
