#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/persistence/BaseDataManager.h"
#include "missions/TierbaseMissions.h"

/// The campaign catalogue: tiers and their missions.
class MissionDataManager : public BaseDataManager {
public:
    std::vector<std::shared_ptr<TierbaseMissions>> m_tiers;

    bool DoesTierExist(int tier) const { return GetTier(tier) != nullptr; }
    std::shared_ptr<TierbaseMissions> GetTier(int tier) const;
    /// The tier holding the mission of that key, or 0.
    int GetTierIndexForMission(const std::string& missionKey) const;
    std::shared_ptr<MissionData> GetMissionForKey(const std::string& key) const;
    /// Missions of the category in the tier; cluster 0 means every cluster; grind missions are those up to
    /// the cluster.
    std::vector<std::shared_ptr<MissionData>> GetMissionsForCategory(eMissionCategory category, int tier,
                                                                     int cluster) const;

    static auto JsonFields() { return std::make_tuple(JsonField("m_tiers", &MissionDataManager::m_tiers)); }
};
