/*
 * Checks each published mission duration, posts the alert at the first value strictly above the
 * limit, then unsubscribes so it can't post twice.
 */
#include "missions/TimeMsgData.h"

#include "missions/AlertPost.h"

using MM = MessageManagerScript;

void TimeMsgData::Init() {
    MM::SetStatEventList.Subscribe(this, &TimeMsgData::CheckForTime);
}

void TimeMsgData::Remove() {
    MM::SetStatEventList.Unsubscribe(this, &TimeMsgData::CheckForTime);
}

void TimeMsgData::CheckForTime(const std::string& stat, float value) {
    if (stat != "MissionDuration" || value <= m_timeElapsed) return;
    PostAlert(m_msgKey, m_priority);
    Remove();
}
