/*
 * Advances the campaign when a mission ends, pays owed prizes of PvP attacks and supplies health
 * and damage values for units. OnMissionEnd drives the first part: it records a win in the
 * progress record of the mission's tier, tries to open the next cluster and, for a boss, the next
 * tier, then saves and reports. The unlock checks read the completion lists, so the win has to be
 * recorded before them. Prizes wait in a list in the profile and leave it as they are settled.
 * Unit values come from a table loaded on first use and kept until it is reset.
 */
#include <algorithm>
#include <limits>
#include <vector>

#include "combat/units/UnitHealthContainer.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/MissionProgressData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/shared/eMissionCategory.h"
#include "core/shared/eVehicleType.h"
#include "core/state/GameDataManager.h"
#include "core/state/GameKeys.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/Debug.h"
#include "engine/content/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "missions/MissionData.h"
#include "missions/MissionHealthData.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Debug.h"
#include "pvp/PVPMatchMakingAlgorithm.h"
#include "rendering/QualityCheck.h"

using Log = KVUtils::Diagnostics::Debug;

// ---------------------------------------------------------------------------------------------------------
// Campaign unlocks.

void GlobalManager::UnlockTriersForPlayer(const std::vector<std::pair<int, int>>& tierToCluster) {
    // Each pair holds a tier and the cluster at which it opens.
    if (!m_playerProfile || !m_dataWarehouse) return;
    const auto& missions = m_dataWarehouse->m_missionDataManager;
    for (const auto& [tier, cluster] : tierToCluster) {
        // After the boss of the last tier, UnlockNextTierForPlayer asks for one tier more: with 5
        // tiers, for tier 6. There is no such tier to open, so this flag records the end of the
        // campaign instead.
        if (tier == static_cast<int>(missions.m_tierMissions.size()) + 1 && m_gameData)
            m_gameData->SetFinalTierBossCompleted(true);
        auto t = missions.GetTierForIndex(tier);
        if (!t) continue;
        if (m_gameData) m_gameData->SetNewTierUnlocked(true);
        auto record = std::make_shared<MissionProgressData>();
        record->m_tierIndex = tier;
        record->m_clusterIndex = cluster;
        // The loop counts start at the table's values, and DoPostGrindMissionStuff lowers them by
        // one for each grind win.
        record->m_grindLoopsHA = t->m_loopCountHA;
        record->m_grindLoopsLA = t->m_loopCountLA;
        m_playerProfile->AddTierProgressionData(record);
        // Read back after the record is added, so that this copy follows the tier the profile now
        // holds as current.
        m_currentSeledtedTier = m_playerProfile->CurrentTierIndex();
    }
}

// Moves a tier's existing record to another cluster. Unlike a tier unlock it creates no record, so
// a tier the player has not opened is logged and passed over.
void GlobalManager::UnlockClusterForPlayer(const std::vector<std::pair<int, int>>& tierToCluster) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    for (const auto& [tier, cluster] : tierToCluster) {
        auto t = m_dataWarehouse->m_missionDataManager.GetTierForIndex(tier);
        auto record = m_playerProfile->GetTierDataOfPlayer(tier);
        if (!t || !record) {
            engine::Debug::LogWarning("GlobalManager: cluster unlock of unknown tier " +
                                      std::to_string(tier));
            continue;
        }
        const int current = m_playerProfile->GetCurrentClusterForTier(tier);
        // The test looks at the cluster held now, not at the new one. With 3 clusters, a player in
        // cluster 3 still moves to 4, so the stored index can end one past the count. Cluster 4
        // may list no missions and so pass the completion check; this test then stops any further
        // advance.
        if (t->m_clusterCount < current) {
            Log::Log("GlobalManager: tier " + std::to_string(tier) + " has no further cluster");
            continue;
        }
        record->m_clusterIndex = cluster;
        m_playerProfile->AddTierProgressionData(record);
        if (m_gameData) m_gameData->SetNewClusterUnlocked(true);
        Log::Log("GlobalManager: tier " + std::to_string(tier) + " at cluster " + std::to_string(cluster));
    }
}

// Can be called after any mission: it changes nothing until all Progression missions of the tier's
// present cluster are complete.
void GlobalManager::UnlockTiersNextClusterForPlayer(int tier) {
    if (!m_playerProfile) return;
    const int cluster = m_playerProfile->GetCurrentClusterForTier(tier);
    if (CheckCompletedMissionsOfPlayer(eMissionCategory::Progression, tier, cluster))
        UnlockClusterForPlayer({{tier, cluster + 1}});
}

// Works on the profile's current tier, not on the tier of the mission just played, and opens the
// next one at cluster 1.
void GlobalManager::UnlockNextTierForPlayer() {
    if (!m_playerProfile) return;
    const int tier = m_playerProfile->CurrentTierIndex();
    if (CheckCompletedMissionsOfPlayer(eMissionCategory::Boss, tier, 0))
        UnlockTriersForPlayer({{tier + 1, 1}});
}

// True when no listed mission is left undone, so an empty list counts as complete. Missing data
// answers false, which keeps the unlocks from running.
bool GlobalManager::CheckCompletedMissionsOfPlayer(eMissionCategory category, int tier, int cluster) const {
    if (!m_playerProfile || !m_dataWarehouse) return false;
    for (const auto& m :
         m_dataWarehouse->m_missionDataManager.GetMissionsForCategory(category, tier, cluster))
        if (m && !m_playerProfile->IsMissionComplete(m->m_key, tier)) return false;
    return true;
}

// A key is stored once, so winning the same mission again changes nothing. The count is taken from
// the list's size rather than raised by one, which keeps the two in step.
void GlobalManager::AddCompletedMissionsOfPlayer(const MissionData& mission, int tier) {
    if (!m_playerProfile) return;
    for (auto& p : m_playerProfile->MissionProgressList()) {
        if (!p || p->m_tierIndex != tier) continue;
        auto& done = p->m_completedMissions;
        if (std::find(done.begin(), done.end(), mission.m_key) == done.end()) {
            done.push_back(mission.m_key);
            p->m_completedMissionCount = static_cast<int>(done.size());
        }
    }
}

// Takes a completion back: with 3 missions done, 2 remain. A key the catalogue does not know is
// still removed, but the cluster then stays.
void GlobalManager::RemoveFromCompletedMissions(const std::string& missionKey, int tier) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    auto mission = m_dataWarehouse->m_missionDataManager.GetMissionForKey(missionKey);
    for (auto& p : m_playerProfile->MissionProgressList()) {
        if (!p || p->m_tierIndex != tier) continue;
        auto& done = p->m_completedMissions;
        auto it = std::find(done.begin(), done.end(), missionKey);
        if (it == done.end()) continue;
        done.erase(it);
        p->m_completedMissionCount = static_cast<int>(done.size());
        // Going back to the mission's own cluster lets a Progression mission pass the cluster test
        // in IsMissionEligibleToDisplay again.
        if (mission) p->m_clusterIndex = mission->m_clusterIndex;
    }
}

// Progression missions depend on the cluster. Bosses, mini-bosses and grinds ignore it and wait
// for their linked mission instead, where an empty link means no condition. Categories without a
// case are shown even when completed.
bool GlobalManager::IsMissionEligibleToDisplay(const MissionData& mission, int tier, int cluster) const {
    if (!m_playerProfile) return false;
    const bool completed = m_playerProfile->IsMissionComplete(mission.m_key, tier);
    switch (mission.m_missionCategory) {
        case eMissionCategory::Progression:
            return !completed && mission.m_clusterIndex == cluster;
        case eMissionCategory::Boss:
        case eMissionCategory::Mini_Boss:
        case eMissionCategory::Grind:
            return (mission.m_linkedMission.empty() ||
                    m_playerProfile->IsMissionComplete(mission.m_linkedMission, tier)) &&
                   !completed;
        case eMissionCategory::Try_Before_Buy:
            return !completed;
        default:
            return true;
    }
}

std::shared_ptr<TierbaseMissions> GlobalManager::GetTierFromDatawarehouseByTierIndex(int tier) const {
    return m_dataWarehouse ? m_dataWarehouse->m_missionDataManager.GetTierForIndex(tier) : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Mission end.

void GlobalManager::OnMissionEnd(bool completed) {
    // The pointer is copied so that the rest of the routine stays with one mission, even if a
    // handler of the event below selects another.
    auto mission = m_CurrentSelectedMission;
    if (!m_playerProfile || !mission) {
        engine::Debug::LogWarning("GlobalManager: mission end without a profile or a selected mission");
        return;
    }
    // The tier comes from the mission, not from the player's current tier, so a win in an earlier
    // tier is credited to that tier.
    const int tier =
        m_dataWarehouse ? m_dataWarehouse->m_missionDataManager.GetTierIndexForMission(mission->m_key) : 0;
    m_playerProfile->SetLastPlayedMission(mission->m_key);
    m_playerProfile->MarkUnsaved();
    Log::Log("OnMissionEnd ");
    m_displayOTO = true;
    m_equippedConsumables.clear();
    // A PvP match has no part in campaign progress; it goes straight on to the save, the report
    // and the last-mission fields.
    if (!m_IsPVP) {
        m_unreportedMissionOutcome = completed ? "won" : "lost";
        if (completed) {
            // This reads the list before the present win is added. If m_totalPVEFTUEMissions were
            // 4, the flag would be set at the first win after the fourth recorded completion, and
            // only at LOW quality.
            for (const auto& record : m_playerProfile->MissionProgressList())
                if (record && record->m_tierIndex == 1 &&
                    static_cast<int>(record->m_completedMissions.size()) ==
                        TutorialManager::m_totalPVEFTUEMissions &&
                    m_gameData && !m_gameData->LowQualityWarning() &&
                    QualityCheck::CurrentQuality == QualityCheck::LOW)
                    m_gameData->SetLowQualityWarning(true);
            // A grind win spends one loop and is not entered as completed, since completed
            // missions are no longer offered.
            if (mission->m_missionCategory == eMissionCategory::Grind) {
                DoPostGrindMissionStuff();
            } else {
                auto* tutorial = TutorialManager::Get();
                // A missing tutorial manager counts the same as a tutorial at or past PVE_ENDS.
                if ((!tutorial || tutorial->CurrentState() >= TutorialManager::PVE_ENDS) && m_gameData)
                    m_gameData->SetPlayLastMissionAnim(true);
                AddCompletedMissionsOfPlayer(*mission, tier);
            }
            MessageManagerScript::MissionOverEvent(mission.get());
        } else if (m_gameData) {
            m_gameData->SetPlayLastMissionAnim(false);
        }
        // Runs after a loss too. The completion check decides, so a loss opens nothing unless the
        // cluster was already complete.
        UnlockTiersNextClusterForPlayer(tier);
        if (mission->m_missionCategory == eMissionCategory::Boss) UnlockNextTierForPlayer();
    }
    m_playerProfile->SaveMissionProgress();
    if (engine::PlayerPrefs::GetInt(GameKeys::HAS_LOCAL_MODIFICATIONS, 0) == 1)
        AsyncController::Instance().UpdatePlayerGameData();
    // The last-mission fields below are set after the report, which so carries those of the mission before.
    SendKVAOnResult(completed, false);
    if (completed) {
        m_playerProfile->SetLastMissionResult("WIN");
        m_playerProfile->SetLastPlayedWinMission(mission->m_key);
        if (mission->m_missionCategory == eMissionCategory::Boss ||
            mission->m_missionCategory == eMissionCategory::Mini_Boss)
            m_playerProfile->SetLastPlayedBoss(mission->m_key);
    } else {
        // A loss leaves the last won mission and the last boss as an earlier win set them.
        m_playerProfile->SetLastMissionResult("LOSE");
    }
}

void GlobalManager::DoPostGrindMissionStuff() {
    if (!m_CurrentSelectedMission || !m_playerProfile || !m_dataWarehouse) return;
    const auto& m = *m_CurrentSelectedMission;
    auto record = m_playerProfile->GetTierDataOfPlayer(
        m_dataWarehouse->m_missionDataManager.GetTierIndexForMission(m.m_key));
    if (!record) return;
    // Each altitude has its own counter and last-played key; any required type but HIGHALTITUDE is
    // counted on the low-altitude side.
    if (m.m_requiredVehicleType == eVehicleType::HIGHALTITUDE) {
        record->m_lastPlayerGrindHA = m.m_key;
        record->m_grindLoopsHA -= 1;
    } else {
        record->m_lastPlayerGrindLA = m.m_key;
        record->m_grindLoopsLA -= 1;
    }
}

// Counts Progression, Mini_Boss and Boss missions only, so grinds and other categories do not move
// the percentage. Missing data and the early tutorial states give 0.
float GlobalManager::GetCompletePercentageForTier(int tier) const {
    if (auto* tutorial = TutorialManager::Get();
        tutorial && tutorial->CurrentState() < TutorialManager::S5_MAPSCREEN_MSG_1)
        return 0.0f;
    if (!m_dataWarehouse || !m_playerProfile) return 0.0f;
    auto t = m_dataWarehouse->m_missionDataManager.GetTierForIndex(tier);
    if (!t) return 0.0f;
    int total = 0, done = 0;
    for (const auto& m : t->m_tierMissions) {
        if (!m) continue;
        const auto c = m->m_missionCategory;
        if (c != eMissionCategory::Progression && c != eMissionCategory::Mini_Boss &&
            c != eMissionCategory::Boss)
            continue;
        ++total;
        if (m_playerProfile->IsMissionComplete(m->m_key, tier)) ++done;
    }
    // Below tier 2 the missions counted by m_totalPVEFTUEMissions are taken out of both figures.
    // With 4 of them, 7 done out of 12 becomes 3 out of 8, or 37.5 percent.
    if (m_currentSeledtedTier < 2) {
        total -= TutorialManager::m_totalPVEFTUEMissions;
        done -= TutorialManager::m_totalPVEFTUEMissions;
    }
    // The total can be 0 after the subtraction or for a tier without counted missions, so it is
    // tested before the division.
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) * 100.0f : 0.0f;
}

// This and the getters down to GetCurrentSkillLevel answer 0 while m_PVPmatchmakingalgorithm is
// null, so a 0 does not by itself mean that the match is worth nothing.
int GlobalManager::PlayerWinIntelReward(const PlayerProfile* opponent) const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->PlayerIntelReward(opponent) : 0;
}

int GlobalManager::OpponentLostIntelDeduction(const PlayerProfile* opponent) const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->OpponentLostIntelDeduction(opponent) : 0;
}

int GlobalManager::PlayerWinVictoryPoints() const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->winVPDebit : 0;
}

int GlobalManager::OpponentLostVictoryPointsDeduction() const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->lostVPCredit : 0;
}

int GlobalManager::GetMatchMakingFetchUsersCount() const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->parm_I : 0;
}

int GlobalManager::GetCurrentSkillLevel() const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->GetSKillLevel() : 0;
}

// Adds the win's points to the stored total rather than replacing it, so each call counts as
// another win.
void GlobalManager::SetPlayerVictoryPoints() {
    if (!m_playerProfile || !m_PVPmatchmakingalgorithm) return;
    // Held at the type's end rather than wrapped to a negative total.
    int& points = m_playerProfile->m_pvpVictoryPoints;
    points = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(points) + m_PVPmatchmakingalgorithm->winVPDebit,
                              std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Settles one owed prize by its attack id. True means that a record was found and removed, even if
// parts of it were refused; an empty or unknown id gives false, so a repeated call pays nothing.
bool GlobalManager::PayAttackPrize(const std::string& attackId) {
    if (!m_playerProfile || attackId.empty()) return false;
    auto& owed = m_playerProfile->m_attackPrizesOwed;
    auto it = std::find_if(owed.begin(), owed.end(), [&](const auto& p) { return p.m_attackId == attackId; });
    if (it == owed.end()) return false;
    // Copied before the erase, which invalidates the iterator.
    const auto prize = *it;
    // An attack is paid once: a second record of it (a damaged store) goes with the first.
    const auto copies = std::erase_if(owed, [&](const auto& p) { return p.m_attackId == attackId; });
    if (copies > 1)
        engine::Debug::LogWarning("GlobalManager: " + std::to_string(copies) + " owed prizes of attack " +
                                  attackId + "; paying it once");
    // Each part is paid as it stands only when it is one a match can owe; what is refused is said.
    auto refused = [&](const char* what, int value) {
        engine::Debug::LogWarning("GlobalManager: the owed prize of attack " + attackId + " has " +
                                  std::to_string(value) + " " + what + "; refused");
    };
    // A refused part does not hold back the other: with -5 victory points and 40 intel, the intel
    // is still paid.
    if (prize.m_victoryPoints < 0) refused("victory points", prize.m_victoryPoints);
    // A negative amount is only reported here. The payment at the end turns it into 0 and still
    // runs, because that call marks the profile after the record has been dropped.
    if (prize.m_intel < 0) refused("intel", prize.m_intel);
    int& points = m_playerProfile->m_pvpVictoryPoints;
    if (prize.m_victoryPoints > 0) {
        const long long sum = static_cast<long long>(points) + prize.m_victoryPoints;
        // A sum past the int range is refused as a whole, leaving the total as it was, whereas
        // SetPlayerVictoryPoints stops at the limit.
        if (sum > std::numeric_limits<int>::max()) {
            engine::Debug::LogWarning("GlobalManager: the owed prize of attack " + attackId + " (" +
                                      std::to_string(prize.m_victoryPoints) +
                                      " victory points) would take the victory points past " +
                                      std::to_string(std::numeric_limits<int>::max()) + "; refused");
        } else {
            points = static_cast<int>(sum);
        }
    }
    // Capped by the vault like every intel reward; marks the profile, so the frame's commit carries the
    // payment and the dropped record together.
    AddCurrencyItem(CurrencyItem(eCurrencyType::INTEL, std::max(0, prize.m_intel)));
    return true;
}

void GlobalManager::PayOwedAttackPrizes() {
    if (!m_playerProfile) return;
    // The loop runs over a copy, because the payments and the erase below remove elements from the
    // profile's own list, which would invalidate a loop over it.
    const auto owed = m_playerProfile->m_attackPrizesOwed;
    for (const auto& prize : owed) {
        // A record without an attack id pays nothing: nothing could tell it from a second copy.
        if (prize.m_attackId.empty()) {
            engine::Debug::LogWarning("GlobalManager: an owed prize without an attack id (" +
                                      std::to_string(prize.m_intel) + " intel, " +
                                      std::to_string(prize.m_victoryPoints) + " victory points); refused");
            // Removes all records without an id at the first one met; for a further one in the
            // copy the warning is logged and the erase finds nothing.
            std::erase_if(m_playerProfile->m_attackPrizesOwed,
                          [](const auto& p) { return p.m_attackId.empty(); });
            // This path does not reach AddCurrency, so it has to mark the profile itself for the
            // removal to be stored.
            m_playerProfile->MarkUnsaved();
            continue;
        }
        // If the copy holds two records of one attack, the first call pays and drops both, and the
        // second returns false and logs no payment.
        if (PayAttackPrize(prize.m_attackId))
            Log::Log("GlobalManager: paid the prize of a match recorded before the game ended: " +
                     std::to_string(prize.m_intel) + " intel and " + std::to_string(prize.m_victoryPoints) +
                     " victory points");
    }
    // Earned by a win before this start: the player's change, which the cloud copy lacks.
    if (owed.empty()) return;
    // The copy shows whether there was anything to settle, as the profile's own list has been
    // emptied by now. The save is also needed when all prizes were refused, since their records
    // are gone.
    SaveChangedProfile();
    NoteLocalChange(true);
}

// ---------------------------------------------------------------------------------------------------------
// Mission health and damage tables.

void GlobalManager::SetMissionHealthData(MissionHealthData* data) {
    m_missionHealthData = data;
}

// Has to run before a mission with another table: HealthRowsFor loads only while the pointer is
// null and otherwise goes on using the table it has.
void GlobalManager::SetMissionHealthDataToNull() {
    m_missionHealthData = nullptr;
}

namespace {
// The first unit that asks loads the selected mission's table, and later ones reuse it. Null means
// there is no table, and the callers then leave their value alone. The returned pointer leads into
// the table, so it is good only while that table exists.
const std::vector<UnitHealthContainer>* HealthRowsFor(GlobalManager& gm, int layer) {
    if (!gm.m_missionHealthData) {
        // A record without a table key (the tutorial's own) names no table: there is nothing to look for.
        if (!gm.m_CurrentSelectedMission || gm.m_CurrentSelectedMission->m_healthDataKey.empty())
            return nullptr;
        gm.m_missionHealthData = engine::Resources::Load<MissionHealthData>(
            "MissionHealth/" + gm.m_CurrentSelectedMission->m_healthDataKey);
        if (!gm.m_missionHealthData) return nullptr;
    }
    // Layer 16 reads the enemy rows, and any other layer reads the ally rows.
    return layer == 16 ? &gm.m_missionHealthData->m_enemyHealthData
                       : &gm.m_missionHealthData->m_allyHealthData;
}
}  // namespace

// The value passed in is the default and is replaced only by a matching row above 0. The loop does
// not stop at a match, so the last of several matching rows counts.
void GlobalManager::SetHealthValueForUnitType(const std::string& unitName, int layer, float& health) {
    if (const auto* rows = HealthRowsFor(*this, layer))
        for (const auto& row : *rows)
            if (row.m_unitName == unitName && row.m_healthValues > 0.0f) health = row.m_healthValues;
}

// Here 0 is a valid entry, unlike for health: a row with 0 turns a damage of 25 into 0, while a
// health row with 0 leaves the health as it was. A negative value means that the default stays.
void GlobalManager::SetDamageValueForUnitType(const std::string& unitName, int layer, float& damage) {
    if (const auto* rows = HealthRowsFor(*this, layer))
        for (const auto& row : *rows)
            if (row.m_unitName == unitName && row.m_damageValues >= 0.0f) damage = row.m_damageValues;
}
