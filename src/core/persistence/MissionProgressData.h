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
    /// How many missions one tier's list can hold at most: the catalogue's missions (set once it loads).
    static inline int s_missionBound = kMaxStoredCount;

    int m_tierIndex = 0;
    int m_clusterIndex = 0;
    int m_completedMissionCount = 0;
    int m_grindLoopsHA = 0;
    int m_grindLoopsLA = 0;
    std::string m_lastPlayerGrindLA;
    std::string m_lastPlayerGrindHA;
    bool m_isRewardClaimed = false;
    std::vector<std::string> m_completedMissions;

    int TierIndex() const { return m_tierIndex; }
    void SetTierIndex(int v) { m_tierIndex = v; }
    int ClusterIndex() const { return m_clusterIndex; }
    void SetClusterIndex(int v) { m_clusterIndex = v; }
    int GrindLoopHA() const { return m_grindLoopsHA; }
    void SetGrindLoopHA(int v) { m_grindLoopsHA = v; }
    int GrindLoopLA() const { return m_grindLoopsLA; }
    void SetGrindLoopLA(int v) { m_grindLoopsLA = v; }
    const std::string& LastPlayedGrindLA() const { return m_lastPlayerGrindLA; }
    void SetLastPlayedGrindLA(const std::string& v) { m_lastPlayerGrindLA = v; }
    const std::string& LastPlayedGrindHA() const { return m_lastPlayerGrindHA; }
    void SetLastPlayedGrindHA(const std::string& v) { m_lastPlayerGrindHA = v; }
    bool IsRewardClaimed() const { return m_isRewardClaimed; }
    void SetIsRewardClaimed(bool v) { m_isRewardClaimed = v; }
    std::vector<std::string>& CompletedMissions() { return m_completedMissions; }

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
