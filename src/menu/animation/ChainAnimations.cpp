/*
 * Update advances an unscaled clock and offers it to every group, which fires itself once when
 * due. When the clock has reached the total, the callback runs on the following frame.
 */
#include "menu/animation/ChainAnimations.h"

ENGINE_COMPONENT(ChainAnimations) {
    type.Field("m_animEvents", &ChainAnimations::m_animEvents)
        .Field("m_totalTimeInSeconds", &ChainAnimations::m_totalTimeInSeconds)
        .Method("PlayAnimations", &ChainAnimations::PlayAnimations)
        .Method("ResetEvents", &ChainAnimations::ResetEvents)
        .Method("OnAnimationsOver", &ChainAnimations::OnAnimationsOver);
}

void ChainAnimations::Start() {
    m_isClockOver = true;
    m_timerClock = 0.0f;
}

void ChainAnimations::Update() {
    if (m_isClockOver) return;
    if (m_totalTimeInSeconds > m_timerClock) {
        m_timerClock += engine::Time::unscaledDeltaTime();
        for (auto& group : m_animEvents) group.CheckAndFireEvent(m_timerClock);
        return;
    }
    OnAnimationsOver();
}

// Groups that have fired stay fired here; a replay needs ResetEvents.
void ChainAnimations::PlayAnimations() {
    m_isClockOver = false;
}

void ChainAnimations::ResetEvents() {
    m_timerClock = 0.0f;
    m_isClockOver = false;
    for (auto& group : m_animEvents) group.Reset();
}

void ChainAnimations::OnAnimationsOver() {
    // Stopping the clock first lets the callback call ResetEvents and start another run.
    m_isClockOver = true;
    if (m_callBackOnDone) m_callBackOnDone();
}
