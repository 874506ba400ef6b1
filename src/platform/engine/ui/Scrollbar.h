#pragma once
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueChangedEvent.h"

namespace engine {

class RectTransform;

/// A position between 0 and 1 with a handle of a relative size; steps when numberOfSteps > 1.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    ValueChangedEvent<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> handleRect;

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return m_Size; }
    void SetSize(float v);
    int numberOfSteps() const { return m_NumberOfSteps; }
    void SetNumberOfSteps(int v) { m_NumberOfSteps = v, Set(m_Value, true); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    float m_Value = 0.0f;  // content fields
    float m_Size = 0.2f;
    int m_NumberOfSteps = 0;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    float StepSize() const {
        return m_NumberOfSteps > 1 ? 1.0f / static_cast<float>(m_NumberOfSteps - 1) : 0.1f;
    }
    Vector2 m_dragOffset;
};

}  // namespace engine
