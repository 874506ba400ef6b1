/*
 * Stores one tier's campaign progress as separate values under a shared key prefix and reads it
 * back. The completed missions are a counted list: SaveData writes the count and then one text per
 * mission, and LoadData reads the count first and then as many texts. The mission keys contain the
 * tier and cluster, so those two must be known before any mission is looked up. A count outside
 * the allowed range is replaced by the number of entries found in the store.
 */
#include "core/persistence/MissionProgressData.h"

#include <algorithm>

#include "core/persistence/DataSaveUtility.h"
#include "engine/platform/PlayerPrefs.h"
#include "plugins/foundation/Debug.h"

// With key "A", j 2, tier 1 and cluster 0 this gives "AMission2_1_0". Saving, loading and the
// damage probe share it, so a changed format would hide missions already stored.
std::string MissionProgressData::MissionKey(const std::string& key, int j, int tier, int cluster) {
    return key + "Mission" + std::to_string(j) + "_" + std::to_string(tier) + "_" + std::to_string(cluster);
}

void MissionProgressData::SaveData(const std::string& key) {
    auto& save = DataSaveUtility::Instance();
    // Taken from the list at each save, so the stored count and the loop below agree whatever the
    // field held before.
    m_completedMissionCount = static_cast<int>(m_completedMissions.size());
    save.SetInt(key + "ClusterIndex", m_clusterIndex);
    save.SetInt(key + "TierIndex", m_tierIndex);
    save.SetInt(key + "MissionCount", m_completedMissionCount);
    save.SetInt(key + "GrindCountLA", m_grindLoopsLA);
    save.SetInt(key + "GrindCountHA", m_grindLoopsHA);
    save.SetString(key + "LastGrindLA", m_lastPlayerGrindLA);
    save.SetString(key + "LastGrindHA", m_lastPlayerGrindHA);
    save.SetBool(key + "RewardClaimed", m_isRewardClaimed);
    for (int j = 0; j < m_completedMissionCount; ++j)
        save.SetString(MissionKey(key, j, m_tierIndex, m_clusterIndex),
                       m_completedMissions[static_cast<std::size_t>(j)]);
}

void MissionProgressData::LoadData(const std::string& key) {
    auto& save = DataSaveUtility::Instance();
    // Cluster and tier come first because MissionKey uses both, in the probe as well as in the
    // final loop.
    m_clusterIndex = save.GetInt(key + "ClusterIndex", 0);
    m_tierIndex = save.GetInt(key + "TierIndex", 0);
    m_completedMissionCount = save.GetInt(key + "MissionCount", 0);
    const int bound = std::min(s_missionBound, kMaxStoredCount);
    if (m_completedMissionCount < 0 || m_completedMissionCount > bound) {
        // A damaged count reads the entries that are there, as many as the catalogue can fill, so neither
        // the load nor the next save runs away with it.
        const int stored = m_completedMissionCount;
        // Counts entries from 0 up to the first gap. A stored count of -3 with entries 0 and 1
        // present gives 2.
        int found = 0;
        while (found < bound &&
               engine::PlayerPrefs::HasKey(MissionKey(key, found, m_tierIndex, m_clusterIndex)))
            ++found;
        save.KeepUnreadable(key + "MissionCount", std::to_string(found),
                            "= " + std::to_string(stored) + " is out of range (at most " +
                                std::to_string(bound) + "), " + std::to_string(found) + " entries read");
        m_completedMissionCount = found;
    }
    m_grindLoopsLA = save.GetInt(key + "GrindCountLA", 0);
    m_grindLoopsHA = save.GetInt(key + "GrindCountHA", 0);
    m_lastPlayerGrindLA = save.GetString(key + "LastGrindLA", "");
    m_lastPlayerGrindHA = save.GetString(key + "LastGrindHA", "");
    // The default is the object's present value, not a fixed false.
    m_isRewardClaimed = save.GetBool(key + "RewardClaimed", m_isRewardClaimed);
    // Emptied first, so loading twice into one object does not double the list.
    m_completedMissions.clear();
    for (int j = 0; j < m_completedMissionCount; ++j)
        m_completedMissions.push_back(save.GetString(MissionKey(key, j, m_tierIndex, m_clusterIndex), ""));
}
