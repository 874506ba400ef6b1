#pragma once
#include <string>
#include <vector>

#include "engagement/achievements/KillAchievement.h"
#include "engagement/achievements/MissionAchievements.h"

/// The game's achievements: every kill and mission achievement asset under "Achievements/", set up and
/// loaded when made; progress goes to the platform games service.
class AchievementManager {
public:
    static constexpr const char* RESOURCE_FOLDER = "Achievements/";

    /// The assets, held by references that empty when the resources are freed.
    std::vector<engine::Ref<KillAchievement>> m_allKillAchs;
    std::vector<engine::Ref<MissionAchievements>> m_allMissionAchs;

    AchievementManager();
    ~AchievementManager();

    void SaveAllAchData();

    void ActionTypeKilled() {}
    void ActionTypeFired() {}
    void ActionTypeDefended() {}
    void ActionTypeCompleted() {}
    void ActionTypeCollected() {}
    void ActionTypeBought() {}
    void ActionTypeJoined() {}
    void AssignDelegates() {}

private:
    void OnAchievementComplete(const std::string& key);
    void OnAchievementProgress(const std::string& key, int percent);
};
