#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/persistence/BaseDataManager.h"
#include "missions/TierbaseMissions.h"

/// The campaign catalogue: tiers and their missions. Every lookup scans in catalogue order and takes the
/// first match; the records returned are the catalogue's own, shared.
class MissionDataManager : public BaseDataManager {
public:
    using MissionList = std::vector<std::shared_ptr<MissionData>>;

    std::vector<std::shared_ptr<TierbaseMissions>> m_tierMissions;

    std::vector<std::shared_ptr<TierbaseMissions>>& TierMissions() { return m_tierMissions; }

    /// Every mission, tier by tier.
    MissionList GetAllMissions() const;
    bool DoesTierExist(int tierIndex) const;
    /// The first tier with that index; logs "Tier not found : " + index and gives nullptr when absent.
    std::shared_ptr<TierbaseMissions> GetTierForIndex(int tierIndex) const;
    /// The tier's own mission list; logs "Tier not defined : " + index (error) and gives nullptr when absent.
    MissionList* GetMissionsForTier(int tierIndex) const;
    std::shared_ptr<MissionData> GetMissionForKey(const std::string& key) const;
    std::shared_ptr<MissionData> GetMissionForKey(const std::string& key, int tierIndex) const;
    /// The index of the first tier holding the key, or -1.
    int GetTierIndexForMission(const std::string& missionKey) const;
    MissionList GetMissionsForCluster(int tierIndex, int clusterIndex) const;
    /// The grind missions of clusters 1 to `clusterIndex`, cluster by cluster.
    MissionList GetGrindMissionsTillCluster(int tierIndex, int clusterIndex) const;
    /// Cluster 0: every mission of the category in the tier; otherwise grind missions up to the cluster,
    /// other categories of that cluster only.
    MissionList GetMissionsForCategory(eMissionCategory category, int tierIndex, int clusterIndex) const;
    MissionList GetMissionsForType(eMissionType missionType, int tierIndex) const;
    /// The first mission whose linked mission is `missionLink` (or, for an empty link, has none).
    std::shared_ptr<MissionData> GetFirstORNextMiniBossMission(int tierIndex,
                                                               const std::string& missionLink) const;
    /// Every progression mission of the tier is among `completedMissions`.
    bool IsTierComplete(const std::vector<std::string>& completedMissions, int tierIndex) const;

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_tierMissions", &MissionDataManager::m_tierMissions));
    }

private:
    /// The tier without logging.
    std::shared_ptr<TierbaseMissions> FindTier(int tierIndex) const;
};
