#pragma once
#include "core/foundations/TypeInfoScript.h"
#include "missions/MissionObjectiveBase.h"

/// Compares the referee's remaining-units statistic of one unit name with a threshold: allies falling to
/// it fail the mission (`Failed_AlliesDefeated`), enemies falling to it win it.
class UnitsRemaining : public MissionObjectiveBase {
public:
    int m_threshold = 0;
    int m_unitsRemaining = 0;
    bool m_isAllies = false;
    /// Must be a key of the unit-name table; otherwise nothing is read and the objective never completes.
    TypeInfoScript::UnitType m_unitType = TypeInfoScript::UnitType::Any;

    UnitsRemaining() { m_myType = eObjectiveType::UnitsRemaining; }

    void Init(MissionManagerScript* missionManager) override;
    void Reset() override;
    void OnObjectiveComplete() override;
    void OnMissionEnd(MissionManagerScript::MissionState endState) override;

    void CheckForDone(engine::GameObject* gob);

private:
    /// The statistic watched, or none when the unit type has no name.
    std::optional<std::string> StatName() const;
};
