/*
 * Answers questions about the campaign catalogue by scanning m_tierMissions, the list all the
 * lookups share. Queries about one tier go through FindTier and then filter that tier's own
 * missions, while the others walk the tiers directly. Nothing is cached or indexed, so a lookup
 * costs a full scan at worst and sees a change to the catalogue at once. Null tiers are skipped
 * throughout.
 */
#include "missions/MissionDataManager.h"

#include <algorithm>

#include "engine/Debug.h"

std::shared_ptr<TierbaseMissions> MissionDataManager::FindTier(int tierIndex) const {
    for (const auto& t : m_tierMissions)
        if (t && t->m_tierIndex == tierIndex) return t;
    return nullptr;
}

MissionDataManager::MissionList MissionDataManager::GetAllMissions() const {
    MissionList out;
    // Null missions inside a tier are copied along here, unlike in the filtered lists below, so
    // callers must check each entry.
    for (const auto& t : m_tierMissions)
        if (t) out.insert(out.end(), t->m_tierMissions.begin(), t->m_tierMissions.end());
    return out;
}

bool MissionDataManager::DoesTierExist(int tierIndex) const {
    return FindTier(tierIndex) != nullptr;
}

std::shared_ptr<TierbaseMissions> MissionDataManager::GetTierForIndex(int tierIndex) const {
    auto t = FindTier(tierIndex);
    if (!t) engine::Debug::Log("Tier not found : " + std::to_string(tierIndex));
    return t;
}

MissionDataManager::MissionList* MissionDataManager::GetMissionsForTier(int tierIndex) const {
    auto t = FindTier(tierIndex);
    if (!t) {
        engine::Debug::LogError("Tier not defined : " + std::to_string(tierIndex));
        return nullptr;
    }
    // The raw pointer outlives the local shared_ptr because m_tierMissions still holds the tier.
    // It stays valid only while that tier remains in the catalogue, and writing through it changes
    // the catalogue itself.
    return &t->m_tierMissions;
}

std::shared_ptr<MissionData> MissionDataManager::GetMissionForKey(const std::string& key) const {
    for (const auto& t : m_tierMissions)
        if (auto m = t ? t->GetMissionForKey(key) : nullptr) return m;
    return nullptr;
}

std::shared_ptr<MissionData> MissionDataManager::GetMissionForKey(const std::string& key,
                                                                  int tierIndex) const {
    auto t = FindTier(tierIndex);
    return t ? t->GetMissionForKey(key) : nullptr;
}

int MissionDataManager::GetTierIndexForMission(const std::string& missionKey) const {
    for (const auto& t : m_tierMissions)
        if (t && t->GetMissionForKey(missionKey)) return t->m_tierIndex;
    return -1;
}

MissionDataManager::MissionList MissionDataManager::GetMissionsForCluster(int tierIndex,
                                                                          int clusterIndex) const {
    MissionList out;
    // Cluster 0 is matched literally here; it does not stand for the whole tier as it does in
    // GetMissionsForCategory.
    if (auto t = FindTier(tierIndex))
        for (const auto& m : t->m_tierMissions)
            if (m && m->m_clusterIndex == clusterIndex) out.push_back(m);
    return out;
}

MissionDataManager::MissionList MissionDataManager::GetGrindMissionsTillCluster(int tierIndex,
                                                                                int clusterIndex) const {
    MissionList out;
    auto t = GetTierForIndex(tierIndex);
    if (!t) return out;
    // The outer loop runs over clusters so that the result is ordered by cluster, whatever the
    // order inside the tier. A clusterIndex of 3 collects clusters 1, 2 and then 3; 0 or less
    // collects nothing.
    for (int c = 1; c <= clusterIndex; ++c)
        for (const auto& m : t->m_tierMissions)
            if (m && m->m_clusterIndex == c && m->m_missionCategory == eMissionCategory::Grind)
                out.push_back(m);
    return out;
}

MissionDataManager::MissionList MissionDataManager::GetMissionsForCategory(eMissionCategory category,
                                                                           int tierIndex,
                                                                           int clusterIndex) const {
    // With clusterIndex 2, Grind yields clusters 1 and 2, while another category falls through to
    // the loop below and yields cluster 2 alone.
    if (clusterIndex != 0 && category == eMissionCategory::Grind)
        return GetGrindMissionsTillCluster(tierIndex, clusterIndex);
    MissionList out;
    if (auto t = FindTier(tierIndex))
        for (const auto& m : t->m_tierMissions)
            if (m && m->m_missionCategory == category &&
                (clusterIndex == 0 || m->m_clusterIndex == clusterIndex))
                out.push_back(m);
    return out;
}

MissionDataManager::MissionList MissionDataManager::GetMissionsForType(eMissionType missionType,
                                                                       int tierIndex) const {
    MissionList out;
    if (auto t = FindTier(tierIndex))
        for (const auto& m : t->m_tierMissions)
            if (m && m->m_missionType == missionType) out.push_back(m);
    return out;
}

std::shared_ptr<MissionData> MissionDataManager::GetFirstORNextMiniBossMission(
    int tierIndex, const std::string& missionLink) const {
    auto t = FindTier(tierIndex);
    if (!t) return nullptr;
    for (const auto& m : t->m_tierMissions)
        if (m && m->m_linkedMission == missionLink) return m;
    return nullptr;
}

bool MissionDataManager::IsTierComplete(const std::vector<std::string>& completedMissions,
                                        int tierIndex) const {
    auto t = FindTier(tierIndex);
    // An absent tier counts as complete. So does a tier without progression missions, since all_of
    // holds when no element fails. A caller that must tell these cases apart has to ask
    // DoesTierExist first.
    if (!t) return true;
    return std::all_of(t->m_tierMissions.begin(), t->m_tierMissions.end(), [&](const auto& m) {
        return !m || m->m_missionCategory != eMissionCategory::Progression ||
               std::find(completedMissions.begin(), completedMissions.end(), m->m_key) !=
                   completedMissions.end();
    });
}
