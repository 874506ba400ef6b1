/*
 * Watches one remaining-units statistic and ends the mission when it falls to the threshold. Init
 * subscribes CheckForDone to object deactivations, so the statistic is read again after such an
 * event and not on a frame step. Completion, mission end and Reset all drop that subscription, so
 * a new round needs Init again.
 */
#include "missions/UnitsRemaining.h"

#include "combat/units/StatManagerScript.h"
#include "core/events/MessageManagerScript.h"

using MM = MessageManagerScript;

// The name is the unit's table name plus a side suffix: a table name of "Tank" gives
// "TankEnemiesRemaining" for enemies.
std::optional<std::string> UnitsRemaining::StatName() const {
    for (const auto& [key, name] : TypeInfoScript::m_UnitNameDict)
        if (key == static_cast<int>(m_unitType))
            return name + (m_isAllies ? "AlliesRemaining" : "EnemiesRemaining");
    return std::nullopt;
}

void UnitsRemaining::Init(MissionManagerScript* missionManager) {
    MissionObjectiveBase::Init(missionManager);
    m_thresholdCount = static_cast<float>(m_threshold);
    MM::SceneObjectDeactivatedEventList.Subscribe(this, &UnitsRemaining::CheckForDone);
    PublishCount(m_unitsRemaining, m_threshold);
}

void UnitsRemaining::CheckForDone(engine::GameObject*) {
    const auto stat = StatName();
    if (m_isDone || !stat) return;
    const int remaining = static_cast<int>(StatManagerScript::GetStat(*stat));
    PublishCount(remaining, m_threshold);
    // With a threshold of 2, a count of 3 goes on and a count of 2 completes.
    if (remaining <= m_threshold) OnObjectiveComplete();
}

void UnitsRemaining::OnObjectiveComplete() {
    if (const auto stat = StatName())
        m_acquiredCount = static_cast<float>(static_cast<int>(StatManagerScript::GetStat(*stat)));
    // Taken before the base call, which may mark the objective done, so a repeated completion does
    // not end the mission twice.
    const bool first = !m_isDone;
    MissionObjectiveBase::OnObjectiveComplete();
    if (first && !m_isNeutralObj)
        EndMission(m_isAllies ? MissionManagerScript::MissionState::Failed_AlliesDefeated
                              : MissionManagerScript::MissionState::Completed);
    MM::SceneObjectDeactivatedEventList.Unsubscribe(this, &UnitsRemaining::CheckForDone);
}

void UnitsRemaining::OnMissionEnd(MissionManagerScript::MissionState endState) {
    // While the PvP match goes on, the subscription is kept and counting continues.
    if (PvPMatchGoesOn()) return;
    MM::SceneObjectDeactivatedEventList.Unsubscribe(this, &UnitsRemaining::CheckForDone);
    MissionObjectiveBase::OnMissionEnd(endState);
}

void UnitsRemaining::Reset() {
    MissionObjectiveBase::Reset();
    MM::SceneObjectDeactivatedEventList.Unsubscribe(this, &UnitsRemaining::CheckForDone);
    m_unitsRemaining = 0;
}

ENGINE_COMPONENT(UnitsRemaining) {
    type.Base<MissionObjectiveBase>()
        .Field("m_threshold", &UnitsRemaining::m_threshold)
        .Field("m_unitsRemaining", &UnitsRemaining::m_unitsRemaining)
        .Field("m_isAllies", &UnitsRemaining::m_isAllies)
        .Field("m_unitType", &UnitsRemaining::m_unitType);
}
