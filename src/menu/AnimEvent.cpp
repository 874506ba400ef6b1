/*
 * Fires a group's bound calls when their time is reached, then ignores later checks until Reset.
 */
#include "menu/AnimEvent.h"

void AnimEvent::CheckAndFireEvent(float time) {
    if (m_isEventFired || time < m_timeFrame) return;
    m_isEventFired = true;
    EventToFire.Invoke();
}
