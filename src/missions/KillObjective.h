#pragma once
#include "core/foundations/TypeInfoScript.h"
#include "missions/MissionObjectiveBase.h"

/// Counts enemies of one exact unit type (or any, 0xFFFFFFF) removed from play; a win objective wins,
/// a lose objective fails the mission as `Failed_EnemyAtPoint`.
class KillObjective : public MissionObjectiveBase {
public:
    TypeInfoScript::UnitType m_unitToKill = TypeInfoScript::UnitType::None;
    int m_killCount = 0;
    bool m_isLoseObjective = false;
    int m_unitsKilled = 0;

    TypeInfoScript::UnitType UnitToKill() const { return m_unitToKill; }
    void SetUnitToKill(TypeInfoScript::UnitType t) { m_unitToKill = t; }
    int KillCount() const { return m_killCount; }
    void SetKillCount(int n) { m_killCount = n; }

    void Init(MissionManagerScript* missionManager) override;
    void Reset() override;
    void OnObjectiveComplete() override;
    void OnMissionEnd(MissionManagerScript::MissionState endState) override;

    void CheckForDone(engine::GameObject* gob);
    /// The any-unit value or exactly the objective's type.
    bool IsValidUnit(TypeInfoScript::UnitType unitType) const;
    bool CheckForAA(TypeInfoScript::UnitType) const { return true; }
};
