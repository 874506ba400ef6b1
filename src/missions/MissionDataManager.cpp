#include "missions/MissionDataManager.h"

std::shared_ptr<TierbaseMissions> MissionDataManager::GetTier(int tier) const {
    for (const auto& t : m_tiers)
        if (t && t->m_tierIndex == tier) return t;
    return nullptr;
}

int MissionDataManager::GetTierIndexForMission(const std::string& missionKey) const {
    for (const auto& t : m_tiers)
        if (t)
            for (const auto& m : t->m_missions)
                if (m && m->m_key == missionKey) return t->m_tierIndex;
    return 0;
}

std::shared_ptr<MissionData> MissionDataManager::GetMissionForKey(const std::string& key) const {
    for (const auto& t : m_tiers)
        if (t)
            for (const auto& m : t->m_missions)
                if (m && m->m_key == key) return m;
    return nullptr;
}

std::vector<std::shared_ptr<MissionData>> MissionDataManager::GetMissionsForCategory(
    eMissionCategory category, int tier, int cluster) const {
    std::vector<std::shared_ptr<MissionData>> out;
    auto t = GetTier(tier);
    if (!t) return out;
    for (const auto& m : t->m_missions) {
        if (!m || m->m_missionCategory != category) continue;
        const bool inCluster =
            cluster == 0 || (category == eMissionCategory::Grind ? m->m_clusterIndex <= cluster
                                                                 : m->m_clusterIndex == cluster);
        if (inCluster) out.push_back(m);
    }
    return out;
}
