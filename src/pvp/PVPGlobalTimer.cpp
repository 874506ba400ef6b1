/*
 * Notes the time at start and publishes the time elapsed since then on every frame.
 */
#include "pvp/PVPGlobalTimer.h"

#include <cmath>

#include "combat/units/StatsKey.h"
#include "core/events/MessageManagerScript.h"

void PVPGlobalTimer::Start() {
    m_MissionStartTime = engine::Time::time();
}

void PVPGlobalTimer::Update() {
    // The fraction is dropped: started at 10.0, a frame at 12.7 reports 2.
    MessageManagerScript::SetStatEvent(std::string(StatsKeyName(StatsKey::MissionDuration)),
                                       std::floor(engine::Time::time() - m_MissionStartTime));
}

ENGINE_COMPONENT(PVPGlobalTimer) {
    type.Field("m_MissionStartTime", &PVPGlobalTimer::m_MissionStartTime);
}
