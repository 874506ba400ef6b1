/*
 * Copies the player's settings and flags between memory and the shared save store, counts play
 * time, applies the stored display settings and looks up perk strengths. LoadData has to run
 * before LoadedSavedQualitySettings, because that method asks the store whether a setting exists
 * but applies the value held in memory. Likewise UpdateTotalTime has to run before SaveData if the
 * latest stretch of play is to be stored.
 */
#include "core/state/GameDataManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/persistence/DataSaveUtility.h"
#include "engine/rendering/QualitySettings.h"
#include "plugins/PluginsManager.h"
#include "rendering/QualityCheck.h"
#include "rendering/ResolutionManager.h"

// Taking the engine time here makes the first UpdateTotalTime count from construction.
GameDataManager::GameDataManager()
    : m_singleEnrgyCost(0, 8, 0), m_packEnergyCost(0, 20, 0), m_startTime(engine::Time::time()) {}

// Each field is passed as its own fallback, so on a first run the header's initial values stand,
// such as 2 for drag sensitivity. A repeated call replaces unsaved changes wherever an entry is
// stored.
void GameDataManager::LoadData() {
    auto& store = DataSaveUtility::Instance();
    m_lowQualityWarningPopUp = store.GetBool(LOWQUALITYWARNINGPOPUP, m_lowQualityWarningPopUp);
    m_resolutionScale = store.GetFloat(RESOLUTIONSCALE, m_resolutionScale);
    m_dragSensitivity = store.GetInt(SENSITIVITY, m_dragSensitivity);
    m_qualitySetting = store.GetInt(QUALITYSETTING, m_qualitySetting);
    m_fireBtnPlacement = store.GetInt(FIREBTNPLACEMENT, m_fireBtnPlacement);
    m_sfxToggle = store.GetBool(SFXVOL, m_sfxToggle);
    m_videoShare = store.GetBool(VIDEOSHARE, m_videoShare);
    m_musicToggle = store.GetBool(MUSICVOL, m_musicToggle);
    m_notToggle = store.GetBool(NOTIFICATION, m_notToggle);
    m_showStarterPack = store.GetBool(SHOWSTARTERPACK, m_showStarterPack);
    // Replaces the total but leaves m_startTime alone, so the stretch now running is still added
    // by the next UpdateTotalTime.
    m_totalTimeplayed = store.GetFloat(TOTALTIMEPLAYEDKEY, m_totalTimeplayed);
    m_fbRewardClaimed = store.GetBool(FACEBOOKREWARD, m_fbRewardClaimed);
    m_twitterRewardClaimed = store.GetBool(TWITTERREWARD, m_twitterRewardClaimed);
    m_youtubeRewardClaimed = store.GetBool(YOUTUBEREWARD, m_youtubeRewardClaimed);
    m_pvpOneTimeCTAOn = store.GetBool(PVPONETIMECTA, m_pvpOneTimeCTAOn);
    m_newTierUnlocked = store.GetBool(NEWTIERUNLOCKED, m_newTierUnlocked);
    m_newClusterUnlocked = store.GetBool(NEWCLUSTERUNLOCKED, m_newClusterUnlocked);
    m_playLastMissionAnim = store.GetBool(LASTPLAYMISSIONANIMPLAYED, m_playLastMissionAnim);
    m_tier1UnlockedPopUp = store.GetBool(TIER1UNLOCKEDPOPUP, m_tier1UnlockedPopUp);
    m_assetBundleAnimAtMapScreen = store.GetBool(ASSETBUNDLECOMPLETEANIM, m_assetBundleAnimAtMapScreen);
    m_finalTierBossComplete = store.GetBool(FINALTIERBOSSCOMPLETED, m_finalTierBossComplete);
    m_pvpUnlockPopUp = store.GetBool(PVPUNLOCKEDPOPUP, m_pvpUnlockPopUp);
    // Falls back to 0, not to the current count: a counter at 2 with nothing stored goes back to
    // 0.
    m_mapScreenVisits = store.GetInt(MAPSCREENVISITS, 0);
}

// Writes all fields, changed or not. After one save the quality and resolution entries exist, so
// LoadedSavedQualitySettings applies them even if the player never touched them.
void GameDataManager::SaveData() const {
    auto& store = DataSaveUtility::Instance();
    store.SetBool(LOWQUALITYWARNINGPOPUP, m_lowQualityWarningPopUp);
    store.SetFloat(RESOLUTIONSCALE, m_resolutionScale);
    store.SetInt(QUALITYSETTING, m_qualitySetting);
    store.SetInt(SENSITIVITY, m_dragSensitivity);
    store.SetInt(FIREBTNPLACEMENT, m_fireBtnPlacement);
    store.SetBool(SFXVOL, m_sfxToggle);
    store.SetBool(VIDEOSHARE, m_videoShare);
    store.SetBool(MUSICVOL, m_musicToggle);
    store.SetBool(NOTIFICATION, m_notToggle);
    store.SetBool(SHOWSTARTERPACK, m_showStarterPack);
    store.SetFloat(TOTALTIMEPLAYEDKEY, m_totalTimeplayed);
    store.SetBool(FACEBOOKREWARD, m_fbRewardClaimed);
    store.SetBool(TWITTERREWARD, m_twitterRewardClaimed);
    store.SetBool(YOUTUBEREWARD, m_youtubeRewardClaimed);
    store.SetBool(PVPONETIMECTA, m_pvpOneTimeCTAOn);
    store.SetBool(NEWTIERUNLOCKED, m_newTierUnlocked);
    store.SetBool(NEWCLUSTERUNLOCKED, m_newClusterUnlocked);
    store.SetBool(LASTPLAYMISSIONANIMPLAYED, m_playLastMissionAnim);
    store.SetBool(TIER1UNLOCKEDPOPUP, m_tier1UnlockedPopUp);
    store.SetBool(ASSETBUNDLECOMPLETEANIM, m_assetBundleAnimAtMapScreen);
    store.SetBool(FINALTIERBOSSCOMPLETED, m_finalTierBossComplete);
    store.SetBool(PVPUNLOCKEDPOPUP, m_pvpUnlockPopUp);
    store.SetInt(MAPSCREENVISITS, m_mapScreenVisits);
}

void GameDataManager::UpdateTotalTime() {
    const float now = engine::Time::time();
    // With a total of 100, a start of 40 and a current time of 55, the total becomes 115 and the
    // start 55.
    m_totalTimeplayed += now - m_startTime;
    // Moving the start forward keeps the same seconds from being counted twice.
    m_startTime = now;
}

bool GameDataManager::LoadedSavedQualitySettings() {
    auto& store = DataSaveUtility::Instance();
    bool applied = false;
    // The entry's presence decides whether to act; the value comes from the field that LoadData
    // filled.
    if (store.HasKey(QUALITYSETTING)) {
        QualityCheck::CurrentQuality = m_qualitySetting;
        QualityCheck::ChangeQualitySettings(m_qualitySetting);
        // The setting counts from 1 and the engine's levels from 0, so the default 2 selects level
        // 1.
        engine::QualitySettings::SetQualityLevel(m_qualitySetting - 1);
        applied = true;
    }
    // Tested on its own, so a scale can apply without a stored quality. Coming second, it is the
    // last display setting made here.
    if (store.HasKey(RESOLUTIONSCALE)) {
        ResolutionManager::SetResolution(m_resolutionScale);
        applied = true;
    }
    return applied;
}

float GameDataManager::GetPerkValue(TypeInfoScript::ConsumableType type) const {
    using CT = TypeInfoScript::ConsumableType;
    // Each perk brings its own fallback: HA_RAPIDCANNON gives 0.5 unless "Perk_CannonRof" holds a
    // positive number.
    switch (type) {
        case CT::LA_ROCKETDAMAGE:
            return GetDamage("Perk_RocketDmg", 4.0f);
        case CT::LA_MGDAMAGE:
            return GetDamage("Perk_MgDmg", 4.0f);
        case CT::HA_MISSILEDAMAGE:
            return GetDamage("Perk_MissileDmg", 2.0f);
        case CT::HA_RAPIDCANNON:
            return GetDamage("Perk_CannonRof", 0.5f);
        default:
            return 0.0f;
    }
}

float GameDataManager::GetDamage(const std::string& variable, float defaultValue) {
    const auto value = PluginsManager::ReadVariable<float>(variable, "GameDataManager");
    // Presence is tested before the value is read. Zero and negative numbers count as unset, so -1
    // with a default of 4 gives 4, and a perk cannot be switched off by setting its variable to 0.
    return value && *value > 0.0f ? *value : defaultValue;
}
