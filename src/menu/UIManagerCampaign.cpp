// The menu services' checks for the campaign map and the briefing.
#include "core/state/GlobalManager.h"
#include "menu/UIManager.h"
#include "missions/MissionDataManager.h"

// True when the player's current cluster in the tier is the given one, exactly n of its missions
// are completed and the selected mission is a progression mission. With n = 3, a count of 2 or 4
// gives false.
bool UIManager::CheckCompletedClusterMissions(int tier, int n, int cluster) const {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !gm->m_dataWarehouse) return false;
    auto progress = gm->m_playerProfile->GetTierDataOfPlayer(tier);
    if (!progress || progress->m_clusterIndex != cluster) return false;
    int inCluster = 0;
    for (const auto& key : progress->m_completedMissions) {
        // Completed keys that no longer resolve to a mission of this tier are not counted.
        auto m = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(key, tier);
        if (m && m->m_clusterIndex == cluster) ++inCluster;
    }
    return inCluster == n && gm->m_CurrentSelectedMission &&
           gm->m_CurrentSelectedMission->m_missionCategory == eMissionCategory::Progression;
}

// Tests mission by mission only for the last cluster; for the earlier ones, the player having
// reached the last cluster number is taken as enough.
bool UIManager::CheckForAllClusterComplete(int tier) const {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !gm->m_dataWarehouse) return false;
    const auto& missions = gm->m_dataWarehouse->m_missionDataManager;
    auto record = missions.GetTierForIndex(tier);
    if (!record) return false;
    if (gm->m_playerProfile->GetCurrentClusterForTier(tier) < record->m_clusterCount) return false;
    for (const auto& m :
         missions.GetMissionsForCategory(eMissionCategory::Progression, tier, record->m_clusterCount))
        if (m && !gm->m_playerProfile->IsMissionComplete(m->m_key, tier)) return false;
    return true;
}

// A null mission stands for the currently selected one; without either the answer is false. A
// rating equal to the required one passes.
bool UIManager::CheckMissionAndPlayerThreatRating(const VehicleData* vehicle,
                                                  const MissionData* mission) const {
    auto* gm = GlobalManager::Get();
    if (!gm) return false;
    if (!mission) mission = gm->m_CurrentSelectedMission.get();
    if (!mission) return false;
    return gm->GetThreatRatingForLoadout(vehicle, true) >= mission->m_requiredThreatRating;
}
