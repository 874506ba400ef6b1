/*
 * Counts removed enemies of the wanted type and ends the mission when the target is reached. Init
 * subscribes CheckForDone to the deactivation event, and completion, mission end and Reset each
 * unsubscribe it. Progress is published at the start and after each kill.
 */
#include "missions/KillObjective.h"

#include "core/events/MessageManagerScript.h"

using MM = MessageManagerScript;
using UT = TypeInfoScript::UnitType;

void KillObjective::Init(MissionManagerScript* missionManager) {
    MissionObjectiveBase::Init(missionManager);
    m_unitsKilled = 0;
    m_thresholdCount = static_cast<float>(m_killCount);
    MM::SceneObjectDeactivatedEventList.Subscribe(this, &KillObjective::CheckForDone);
    PublishCount(0, m_killCount);
}

bool KillObjective::IsValidUnit(UT unitType) const {
    return m_unitToKill == UT::Any || unitType == m_unitToKill;
}

void KillObjective::CheckForDone(engine::GameObject* gob) {
    if (m_isDone || !MissionManagerScript::IsEnemy(gob)) return;
    if (IsValidUnit(TypeInfoScript::UnitTypeOf(gob))) {
        ++m_unitsKilled;
        PublishCount(m_unitsKilled, m_killCount);
    }
    // Tested for every enemy, not only matching ones, so a kill count of 0 completes on the first
    // enemy removed.
    if (m_unitsKilled >= m_killCount) {
        // Unsubscribed first, so that units removed while the mission ends are not counted.
        MM::SceneObjectDeactivatedEventList.Unsubscribe(this, &KillObjective::CheckForDone);
        OnObjectiveComplete();
    }
}

void KillObjective::OnObjectiveComplete() {
    m_acquiredCount = static_cast<float>(m_unitsKilled);
    MissionObjectiveBase::OnObjectiveComplete();
    // A neutral objective is marked complete but does not end the mission.
    if (m_isNeutralObj) return;
    const auto state = m_isLoseObjective ? MissionManagerScript::MissionState::Failed_EnemyAtPoint
                                         : MissionManagerScript::MissionState::Completed;
    EndMission(state);
}

void KillObjective::OnMissionEnd(MissionManagerScript::MissionState endState) {
    // While the match goes on, the subscription stays and kills still count.
    if (PvPMatchGoesOn()) return;
    MM::SceneObjectDeactivatedEventList.Unsubscribe(this, &KillObjective::CheckForDone);
    MissionObjectiveBase::OnMissionEnd(endState);
}

void KillObjective::Reset() {
    MissionObjectiveBase::Reset();
    MM::SceneObjectDeactivatedEventList.Unsubscribe(this, &KillObjective::CheckForDone);
    m_unitsKilled = 0;
}

ENGINE_COMPONENT(KillObjective) {
    type.Base<MissionObjectiveBase>()
        .Field("m_unitToKill", &KillObjective::m_unitToKill)
        .Field("m_killCount", &KillObjective::m_killCount)
        .Field("m_isLoseObjective", &KillObjective::m_isLoseObjective);
}
