/*
 * Computes the threat ratings of vehicle loadouts and player bases, steps through the PvP missions
 * and changes a few player settings. The rating methods are const and build on each other: the
 * loadout path resolves the last used vehicle and sums its slots, the base path ends in one sum
 * over four upgrades. Missing data doesn't stop a caller; the ratings fall back to 0, or to -1 for
 * a null profile when the warehouse exists. The toggles and defaults write into m_gameData and do
 * nothing while it is null.
 */
#include "arsenal/VehicleData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/PvPUpgradeData.h"
#include "core/shared/eVehicleType.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/Debug.h"
#include "pvp/UpgradeTierData.h"
#include "pvp_screens/PlayerCarrierUpgradeData.h"
#include "pvp_screens/PlayerDestroyerUpgradeData.h"
#include "pvp_screens/PlayerEconomyUpgradeData.h"
#include "pvp_screens/PlayerShieldUpgradeData.h"
#include "rendering/QualityLevel.h"
#include "rendering/ResolutionManager.h"

// ---------------------------------------------------------------------------------------------------------
// Threat ratings.

int GlobalManager::GetThreatRatingForLoadout(const VehicleData* vehicle, bool ignorePremium) const {
    // GetCurrentThreatRatingForLoadout passes on whatever its key lookup found, so a null vehicle
    // is an expected input and rates 0.
    if (!vehicle) return 0;
    int rating = vehicle->m_baseThreatRating;
    for (const auto& slot : vehicle->m_weaponSlots) {
        // Bomb and AMR slots count as premium. With a base rating of 100, a plain weapon worth 20
        // and a bomb worth 50, the result is 120 when ignorePremium is set and 170 otherwise.
        const bool premium = slot.m_myWeponType == Group::Bomb || slot.m_myWeponType == Group::AMR;
        if (premium && ignorePremium) continue;
        auto equipped =
            m_playerProfile ? m_playerProfile->GetEquippedWeaponOfType(slot.m_myWeponType) : nullptr;
        if (!equipped) continue;
        // The rating comes from the catalogue entry with upgrades applied, not from the profile's
        // own record. An equipped key the catalogue doesn't resolve adds nothing.
        if (auto w = CatalogueWeaponWithUpgrades(equipped->WeaponKey)) rating += w->m_threatRating;
    }
    return rating;
}

int GlobalManager::GetCurrentThreatRatingForLoadout() const {
    if (!m_playerProfile || !m_dataWarehouse) return 0;
    auto loadout = GetLastUsedVehicleType() == eVehicleType::HIGHALTITUDE
                       ? m_playerProfile->EquippedHAVehicle()
                       : m_playerProfile->EquippedLAVehicle();
    if (!loadout) return 0;
    auto vehicle = m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(loadout->VehicleKey);
    // Passing true leaves bombs and AMR weapons out of the current rating.
    return GetThreatRatingForLoadout(vehicle.get(), true);
}

// Reads the rating of the economy entry alone; GetPlayerPVPBaseThreatRating is the one that sums
// carrier, shield, destroyer and economy.
int GlobalManager::GetPvpBaseThreatRating() const {
    auto economy = EconomyEntry();
    if (!economy) {
        engine::Debug::LogWarning("GlobalManager: no economy entry for the player's base; threat rating 0");
        return 0;
    }
    return economy->m_threatRating;
}

int GlobalManager::GetUserPVPBaseThreatRating(const PlayerProfile* profile) const {
    if (!m_dataWarehouse) return 0;
    return TotalUserBaseTR(m_dataWarehouse->m_pvpProgressionManager.m_upgradeData, profile);
}

int GlobalManager::GetPlayerPVPBaseThreatRating() const {
    return GetUserPVPBaseThreatRating(m_playerProfile.get());
}

// Finds the tier the player's carrier is on, then adds the ratings of four upgrades, each looked
// up in that tier's own table by its level. For a carrier at tier 2, level 3 and no shield
// upgrade, the carrier part uses level 3 and the shield part level 0, both from tier 2.
int GlobalManager::TotalUserBaseTR(const std::vector<UpgradeTierData>& tiers,
                                   const PlayerProfile* profile) const {
    // -1 tells a missing profile apart from a base that really rates 0, so callers must not add
    // the result up unchecked.
    if (!profile) return -1;
    const int tierIndex = profile->m_carrierUpgrade ? profile->m_carrierUpgrade->m_tierIndex : 0;
    for (const auto& t : tiers) {
        // Tiers are matched by their m_tierIndex, not by their position, so the vector may be in
        // any order; the first match wins.
        if (t.m_tierIndex != tierIndex) continue;
        auto level = [](const std::shared_ptr<PvPUpgradeData>& u) { return u ? u->m_upgradeLevel : 0; };
        return PlayerCarrierUpgradeData::GetCarrierUpgradeThreatRating(t.m_carrierUpgradeData,
                                                                       level(profile->m_carrierUpgrade)) +
               PlayerShieldUpgradeData::GetShieldUpgradeThreatRating(t.m_shieldUpgradeData,
                                                                     level(profile->m_shieldUpgradeData)) +
               PlayerDestroyerUpgradeData::GetDestroyerUpgradeThreatRating(
                   t.m_destroyerUpgradeData, level(profile->m_destroyerUpgrade)) +
               PlayerEconomyUpgradeData::GetEconomyUpgradeThreatRating(t.m_economyUpgradeData,
                                                                       level(profile->m_economyUpgrade));
    }
    engine::Debug::LogWarning("GlobalManager: no base upgrade tier " + std::to_string(tierIndex) +
                              "; threat rating 0");
    return 0;
}

// ---------------------------------------------------------------------------------------------------------
// PvP missions and setting toggles.

GlobalManager::PVPMissionData GlobalManager::GetNextPVPMission() {
    // Without this check the wrap below would read element 0 of an empty vector.
    if (m_PVPScenes.empty()) return {};
    // The step comes before the read, so PVPSceneSequence names the mission handed out last. With
    // three missions and a sequence of 1, the calls return missions 2, 0, 1 and so on. An index
    // left too high by a shorter list also wraps to 0.
    PVPSceneSequence += 1;
    if (PVPSceneSequence >= static_cast<int>(m_PVPScenes.size())) PVPSceneSequence = 0;
    return m_PVPScenes[static_cast<std::size_t>(PVPSceneSequence)];
}

// Returns a copy of the first mission whose scene name matches exactly, including case, or
// nothing.
std::optional<GlobalManager::PVPMissionData> GlobalManager::GetPVPMissionDataByName(
    const std::string& name) const {
    for (const auto& m : m_PVPScenes)
        if (m.m_SceneName == name) return m;
    return std::nullopt;
}

void GlobalManager::ToggleMusic() {
    if (m_gameData) m_gameData->m_musicToggle = !m_gameData->m_musicToggle;
}

// Returns the new state. False can also mean there is no game data, in which case nothing was
// changed.
bool GlobalManager::ToggleSound() {
    if (!m_gameData) return false;
    m_gameData->m_sfxToggle = !m_gameData->m_sfxToggle;
    return m_gameData->m_sfxToggle;
}

bool GlobalManager::ToggleVideoShare() {
    if (!m_gameData) return false;
    m_gameData->m_videoShare = !m_gameData->m_videoShare;
    return m_gameData->m_videoShare;
}

void GlobalManager::SetDefaultResolution() {
    if (m_gameData) m_gameData->SetResolutionScale(ResolutionManager::xScaleFactorAndroid);
}

void GlobalManager::SetDefaultQuality() {
    if (!m_gameData) return;
    // Maps the shader detail level to a quality setting: 500 gives 3, 300 gives 2 and 200 gives 1.
    // Other levels leave the stored setting as it is.
    switch (QualityLevel::m_iShaderLODLevel) {
        case 500:
            m_gameData->SetQualitySetting(3);
            break;
        case 300:
            m_gameData->SetQualitySetting(2);
            break;
        case 200:
            m_gameData->SetQualitySetting(1);
            break;
        default:
            break;
    }
}

void GlobalManager::SetDefaultResolutionAndQuality() {
    SetDefaultResolution();
    SetDefaultQuality();
}
