#pragma once
#include <string>

#include "missions/MissionObjectiveBase.h"

/// Counts launches of one projectile kind; reaching the count wins (`m_isWin`) or fails (`Failed_ProjFired`).
class ProjFiredObjective : public MissionObjectiveBase {
public:
    std::string m_projFired;
    int m_count = 0;
    bool m_isWin = false;
    /// Kept by `Init`; cleared by a completion or a reset.
    int m_counter = 0;

    void Init(MissionManagerScript* missionManager) override;
    void Reset() override;
    void OnObjectiveComplete() override;
    void OnMissionEnd(MissionManagerScript::MissionState endState) override;

    void CheckForDone(const std::string& projName, engine::Transform* target);
};
