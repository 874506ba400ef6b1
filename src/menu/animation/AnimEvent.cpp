#include "menu/animation/AnimEvent.h"

void AnimEvent::CheckAndFireEvent(float time) {
    if (m_isEventFired || time < m_timeFrame) return;
    // Marked first: a call that reads the group's state sees it fired.
    m_isEventFired = true;
    for (const auto& call : EventToFire) call.Invoke();
}
