/*
 * Counts allies that leave play and fails the mission when the count reaches the limit. Init
 * subscribes CheckForDone to the deactivation event; completion, mission end and Reset each
 * unsubscribe it. Completing this objective therefore means the defence has failed.
 */
#include "missions/DefendObjective.h"

#include "core/events/MessageManagerScript.h"

using MM = MessageManagerScript;
using UT = TypeInfoScript::UnitType;

void DefendObjective::Init(MissionManagerScript* missionManager) {
    MissionObjectiveBase::Init(missionManager);
    m_unitsKilled = 0;
    m_thresholdCount = static_cast<float>(m_maxKillLimit);
    MM::SceneObjectDeactivatedEventList.Subscribe(this, &DefendObjective::CheckForDone);
    PublishCount(0, m_maxKillLimit);
}

void DefendObjective::CheckForDone(engine::GameObject* gob) {
    if (m_isDone || !MissionManagerScript::IsAlly(gob)) return;
    if (m_unitType != UT::Any && m_unitType != UT::None && TypeInfoScript::UnitTypeOf(gob) != m_unitType)
        return;
    ++m_unitsKilled;
    PublishCount(m_unitsKilled, m_maxKillLimit);
    // With a limit of 3, the third matching loss completes the objective; m_isDone then keeps
    // later losses out.
    if (m_unitsKilled >= m_maxKillLimit) OnObjectiveComplete();
}

void DefendObjective::OnObjectiveComplete() {
    m_acquiredCount = static_cast<float>(m_unitsKilled);
    MissionObjectiveBase::OnObjectiveComplete();
    // Both subscriptions go before EndMission, so the mission end caused here does not come back
    // through them.
    MM::SceneObjectDeactivatedEventList.Unsubscribe(this, &DefendObjective::CheckForDone);
    MM::MissionEndEventList.Unsubscribe(this, &MissionObjectiveBase::OnMissionEnd);
    // A neutral objective still completes but does not fail the mission.
    if (m_isNeutralObj) return;
    EndMission(MissionManagerScript::MissionState::Failed_AlliesKilled);
}

void DefendObjective::OnMissionEnd(MissionManagerScript::MissionState endState) {
    // While the PvP match goes on, the subscription stays and losses keep counting.
    if (PvPMatchGoesOn()) return;
    MM::SceneObjectDeactivatedEventList.Unsubscribe(this, &DefendObjective::CheckForDone);
    MissionObjectiveBase::OnMissionEnd(endState);
}

void DefendObjective::Reset() {
    MissionObjectiveBase::Reset();
    MM::SceneObjectDeactivatedEventList.Unsubscribe(this, &DefendObjective::CheckForDone);
    m_unitsKilled = 0;
}

ENGINE_COMPONENT(DefendObjective) {
    type.Base<MissionObjectiveBase>()
        .Field("m_maxKillLimit", &DefendObjective::m_maxKillLimit)
        .Field("m_unitType", &DefendObjective::m_unitType);
}
