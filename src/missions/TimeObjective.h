#pragma once
#include "missions/MissionObjectiveBase.h"

/// Fails the mission as `Failed_TimeExpired` once the published play time passes the limit.
class TimeObjective : public MissionObjectiveBase {
public:
    int m_timeLimit = 0;

    int TimeLimit() const { return m_timeLimit; }
    void SetTimeLimit(int seconds) { m_timeLimit = seconds; }

    void Init(MissionManagerScript* missionManager) override;
    void Reset() override;
    void OnMissionEnd(MissionManagerScript::MissionState endState) override;

    void CheckForDone(const std::string& stat, float value);
};
