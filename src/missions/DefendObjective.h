#pragma once
#include "core/foundations/TypeInfoScript.h"
#include "missions/MissionObjectiveBase.h"

/// Fails the mission as `Failed_AlliesKilled` once `m_maxKillLimit` matching allies are removed from play.
class DefendObjective : public MissionObjectiveBase {
public:
    int m_maxKillLimit = 0;
    /// The any-unit value and `None` both match every ally.
    TypeInfoScript::UnitType m_unitType = TypeInfoScript::UnitType::Any;
    int m_unitsKilled = 0;

    int MaxKillLimit() const { return m_maxKillLimit; }
    void SetMaxKillLimit(int n) { m_maxKillLimit = n; }

    void Init(MissionManagerScript* missionManager) override;
    void Reset() override;
    void OnObjectiveComplete() override;
    void OnMissionEnd(MissionManagerScript::MissionState endState) override;

    void CheckForDone(engine::GameObject* gob);
};
