/*
 * Counts launch events whose projectile name equals the configured one and completes the objective
 * when the count is reached. Init publishes the starting progress and subscribes the counter;
 * completion and reset both take the subscription away. A neutral objective completes without
 * ending the mission, while another one ends it as won or failed.
 */
#include "missions/ProjFiredObjective.h"

#include "core/events/MessageManagerScript.h"

using MM = MessageManagerScript;

void ProjFiredObjective::Init(MissionManagerScript* missionManager) {
    MissionObjectiveBase::Init(missionManager);
    m_thresholdCount = static_cast<float>(m_count);
    MM::ProjectileEventList.Subscribe(this, &ProjFiredObjective::CheckForDone);
    PublishCount(m_counter, m_count);
}

void ProjFiredObjective::CheckForDone(const std::string& projName, engine::Transform*) {
    // An empty configured name matches nothing, so such an objective does not count.
    if (m_isDone || m_projFired.empty() || projName != m_projFired) return;
    ++m_counter;
    PublishCount(m_counter, m_count);
    if (m_counter >= m_count) OnObjectiveComplete();
}

void ProjFiredObjective::OnObjectiveComplete() {
    // The count is copied before it is cleared: after three launches the acquired count is 3 and
    // the counter 0.
    m_acquiredCount = static_cast<float>(m_counter);
    m_counter = 0;
    MM::ProjectileEventList.Unsubscribe(this, &ProjFiredObjective::CheckForDone);
    MissionObjectiveBase::OnObjectiveComplete();
    if (m_isNeutralObj) return;
    EndMission(m_isWin ? MissionManagerScript::MissionState::Completed
                       : MissionManagerScript::MissionState::Failed_ProjFired);
}

void ProjFiredObjective::OnMissionEnd(MissionManagerScript::MissionState endState) {
    // While a PvP match goes on the subscription stays, so launches keep counting.
    if (PvPMatchGoesOn()) return;
    MM::ProjectileEventList.Unsubscribe(this, &ProjFiredObjective::CheckForDone);
    MissionObjectiveBase::OnMissionEnd(endState);
}

void ProjFiredObjective::Reset() {
    m_counter = 0;
    MM::ProjectileEventList.Unsubscribe(this, &ProjFiredObjective::CheckForDone);
    MissionObjectiveBase::Reset();
}

ENGINE_COMPONENT(ProjFiredObjective) {
    type.Base<MissionObjectiveBase>()
        .Field("m_projFired", &ProjFiredObjective::m_projFired)
        .Field("m_count", &ProjFiredObjective::m_count)
        .Field("m_isWin", &ProjFiredObjective::m_isWin);
}
