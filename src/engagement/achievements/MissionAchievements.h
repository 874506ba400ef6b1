#pragma once
#include <string>
#include <vector>

#include "core/shared/eMissionCategory.h"
#include "engagement/achievements/AchievementData.h"

class MissionData;

/// Counts won missions of a category, or of a key list; a distinct one counts each mission once, and
/// keeps the missions it counted across runs.
class MissionAchievements : public AchievementData {
public:
    static constexpr const char* ListCountKey = "ListCount";
    static constexpr const char* MissionKeyPrefix = "MissionKey_";

    eMissionCategory m_missionCategory = eMissionCategory::Any;
    std::vector<std::string> m_missionKey;
    bool m_isDistinct = false;
    std::vector<std::string> m_completedMissionKeys;
    int m_listCount = 0;

    MissionAchievements() { m_action = eActionType::Completed; }

    void Init(CompleteCallback onComplete, ProgressCallback onProgress) override;
    void SaveAchData() override;
    void LoadAchData() override;
    void OnAchComplete() override;
    void DeregisterAch() override;
    void Detach() override;
    ~MissionAchievements() override;
    void CheckForDone(MissionData* mission);
};
