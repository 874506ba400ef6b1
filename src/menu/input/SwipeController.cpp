/*
 * Raises one of three events when a drag or tap ends. Only the last drag step counts, not the
 * whole distance: 100 pixels left followed by a final step of 2 right is a right swipe.
 */
#include "menu/input/SwipeController.h"

ENGINE_COMPONENT(SwipeController) {
    type.Field("OnSwipeLeftComplete", &SwipeController::OnSwipeLeftComplete)
        .Field("OnSwipeRightComplete", &SwipeController::OnSwipeRightComplete)
        .Field("OnPointerClickComplete", &SwipeController::OnPointerClickComplete);
}

void SwipeController::Start() {
    m_dragValue = 0.0f;
}

void SwipeController::OnDrag(engine::PointerEventData& eventData) {
    m_dragValue = eventData.delta.x;
}

void SwipeController::OnEndDrag(engine::PointerEventData&) {
    if (m_dragValue >= 0.0f)
        OnSwipeRightComplete.Invoke();
    else
        OnSwipeLeftComplete.Invoke();
}

void SwipeController::OnPointerClick(engine::PointerEventData& eventData) {
    // A click can also arrive when a drag is released over the element; the check keeps that from
    // counting as a tap.
    if (!eventData.dragging) OnPointerClickComplete.Invoke();
}
