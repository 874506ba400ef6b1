/*
 * Lowers the bar by a fixed step each frame and jumps it back to 1 at the bottom; the two drag
 * callbacks only flip the flag that makes Update stand still.
 */
#include "menu/animation/VerticalHorizontalTransition.h"

ENGINE_COMPONENT(VerticalHorizontalTransition) {
    type.Field("m_scrollBar", &VerticalHorizontalTransition::m_scrollBar);
    type.Field("m_speed", &VerticalHorizontalTransition::m_speed);
    type.Method("ResetScrollBarValue", &VerticalHorizontalTransition::ResetScrollBarValue);
}

void VerticalHorizontalTransition::Update() {
    if (m_isDragging || !m_scrollBar) return;
    // The step is per frame: at the default 0.001 a pass from 1 to 0 takes about 1000 frames.
    m_scrollBar->SetValue(m_scrollBar->value() - m_speed);
    // The bar clamps at 0: reaching it starts the roll over from the top.
    if (m_scrollBar->value() == 0.0f) m_scrollBar->SetValue(1.0f);
}

void VerticalHorizontalTransition::OnBeginDrag(engine::PointerEventData&) {
    m_isDragging = true;
}

void VerticalHorizontalTransition::OnEndDrag(engine::PointerEventData&) {
    m_isDragging = false;
}

void VerticalHorizontalTransition::ResetScrollBarValue() {
    // The next Update without a drag finds the bar at 0 and moves it to 1, so the roll restarts
    // from the top.
    if (m_scrollBar) m_scrollBar->SetValue(0.0f);
}
