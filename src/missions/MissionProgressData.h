#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "core/persistence/JsonRecord.h"

/// One tier's saved campaign progress.
class MissionProgressData {
public:
    /// Upper bound of a stored mission count; a larger (damaged) count is refused.
    static constexpr int kMaxStoredCount = 10000;

    int m_tierIndex = 0;
    int m_clusterIndex = 0;
    int m_completedMissionCount = 0;
    int m_grindLoopsHA = 0;
    int m_grindLoopsLA = 0;
    std::string m_lastPlayerGrindLA;
    std::string m_lastPlayerGrindHA;
    bool m_isRewardClaimed = false;
    std::vector<std::string> m_completedMissions;

    /// K "ClusterIndex", "TierIndex", "MissionCount", "GrindCountLA", "GrindCountHA", "LastGrindLA",
    /// "LastGrindHA", "RewardClaimed", then each completed mission j under K "Mission" j "_" tier "_"
    /// cluster.
    void SaveData(const std::string& key);
    void LoadData(const std::string& key);

    static auto JsonFields() {
        using M = MissionProgressData;
        return std::make_tuple(
            JsonField("TierIndex", &M::m_tierIndex), JsonField("ClusterIndex", &M::m_clusterIndex),
            JsonField("GrindLoopHA", &M::m_grindLoopsHA), JsonField("GrindLoopLA", &M::m_grindLoopsLA),
            JsonField("IsRewardClaimed", &M::m_isRewardClaimed),
            JsonField("LastPlayedGrindHA", &M::m_lastPlayerGrindHA),
            JsonField("LastPlayedGrindLA", &M::m_lastPlayerGrindLA),
            JsonField("CompletedMissions", &M::m_completedMissions));
    }

private:
    static std::string MissionKey(const std::string& key, int j, int tier, int cluster);
};
