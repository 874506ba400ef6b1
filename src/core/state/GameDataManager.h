/*
 * Holds preferences and progress flags as plain fields, with accessors that read or replace them
 * without checks or side effects. The key constants name the entries through which LoadData and
 * SaveData exchange those fields with the save store. Display settings take a further step, since
 * changing a field does not alter the picture until LoadedSavedQualitySettings runs. Play time is
 * gathered in stretches, each closed by UpdateTotalTime, and the energy prices live in memory
 * only.
 */
#pragma once
#include <string>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/CurrencyHolder.h"

/// The player's device settings, one-time interface flags, total play time and energy refill prices.
/// Owned by `GlobalManager` as `m_gameData`; property writes change memory only until `SaveData`.
class GameDataManager {
public:
    // These texts are the entry names in existing saves. Changing one makes LoadData miss the old
    // entry and fall back to the value in memory.
    static constexpr const char* RESOLUTIONSCALE = "Resolution_Scale";
    static constexpr const char* QUALITYSETTING = "Quality_Setting";
    static constexpr const char* FIREBTNPLACEMENT = "Fire_Btn_Placement";
    static constexpr const char* SENSITIVITY = "Drag_Sensitivity";
    static constexpr const char* VIDEOSHARE = "Video_Share";
    static constexpr const char* LOWQUALITYWARNINGPOPUP = "Low_Quality_Warning_PopUp";
    // Holds an on/off flag despite its name, as does SFX_VOL.
    static constexpr const char* MUSICVOL = "MUSIC_VOL";
    static constexpr const char* SFXVOL = "SFX_VOL";
    static constexpr const char* NOTIFICATION = "Notification";
    static constexpr const char* SHOWSTARTERPACK = "ShowStarterPack";
    static constexpr const char* FACEBOOKREWARD = "FBREWARD";
    // The trailing space is part of the key, as in NEWTIERUNLOCKED and TIER1UNLOCKEDPOPUP below;
    // trimming it would lose the stored flag.
    static constexpr const char* TWITTERREWARD = "TWITTERREWARD ";
    static constexpr const char* YOUTUBEREWARD = "YOUTUBEREWARD";
    static constexpr const char* PVPONETIMECTA = "PVPONETIMECTA";
    static constexpr const char* NEWTIERUNLOCKED = "NEWTIERUNLOCKED ";
    static constexpr const char* LASTPLAYMISSIONANIMPLAYED = "LASTPLAYMISSIONANIMPLAYED";
    static constexpr const char* NEWCLUSTERUNLOCKED = "NEWCLUSTERUNLOCKED";
    static constexpr const char* TIER1UNLOCKEDPOPUP = "TIER1UNLOCKEDPOPUP ";
    static constexpr const char* ASSETBUNDLECOMPLETEANIM = "ASSETBUNDLECOMPLETEANIM";
    static constexpr const char* FINALTIERBOSSCOMPLETED = "FINALTIERBOSSCOMPLETED";
    static constexpr const char* PVPUNLOCKEDPOPUP = "PVPUNLOCKEDPOPUP";
    static constexpr const char* TOTALTIMEPLAYEDKEY = "TOTALTIMEPLAYED";
    static constexpr const char* MAPSCREENVISITS = "MAPSCREENVISITS";
    /// Player level at which PvP unlocks.
    static constexpr int PVP_UNLOCK_LEVEL = 3;
    /// Limit of the campaign map's visit counter.
    static constexpr int MAP_SCREEN_JIGGLE_LIMIT = 3;

    // The initial values here double as first-run defaults, because LoadData passes the fields as
    // fallbacks.
    float m_resolutionScale = 1.0f;
    // Counts from 1; LoadedSavedQualitySettings subtracts 1 for the engine's quality level.
    int m_qualitySetting = 2;
    int m_fireBtnPlacement = 1;
    int m_dragSensitivity = 2;
    bool m_videoShare = true;
    bool m_lowQualityWarningPopUp = false;
    bool m_musicToggle = true;
    bool m_sfxToggle = true;
    // Starts off, unlike the music and sound switches.
    bool m_notToggle = false;
    bool m_showStarterPack = true;
    bool m_fbRewardClaimed = false;
    bool m_twitterRewardClaimed = false;
    bool m_youtubeRewardClaimed = false;
    // Starts true, like m_pvpUnlockPopUp and m_showStarterPack, so a new player has it set until
    // something clears it. The reward and unlock flags start false and work the other way round.
    bool m_pvpOneTimeCTAOn = true;
    bool m_newTierUnlocked = false;
    bool m_playLastMissionAnim = false;
    bool m_newClusterUnlocked = false;
    bool m_tier1UnlockedPopUp = false;
    bool m_assetBundleAnimAtMapScreen = false;
    bool m_finalTierBossComplete = false;
    bool m_pvpUnlockPopUp = true;
    // Lags behind real play by the time since m_startTime until UpdateTotalTime adds it.
    float m_totalTimeplayed = 0.0f;
    // The one stored field whose value in memory does not survive a load without an entry:
    // LoadData sets it to 0.
    int m_mapScreenVisits = 0;
    // Neither energy price is read by LoadData or written by SaveData. Both start from the
    // constructor's values in each new object, and a replacement lasts only as long as that
    // object.
    CurrencyHolder m_singleEnrgyCost;
    CurrencyHolder m_packEnergyCost;
    /// Engine time when play-time counting last restarted.
    float m_startTime = 0.0f;

    // Sets the two energy prices and reads the engine clock to open the first stretch of play
    // time.
    GameDataManager();

    float ResolutionScale() const { return m_resolutionScale; }
    // Records the scale without resizing anything; LoadedSavedQualitySettings passes it on,
    // provided an entry for it is stored.
    void SetResolutionScale(float value) { m_resolutionScale = value; }
    int QualitySetting() const { return m_qualitySetting; }
    // Expects the numbering from 1 and does not clamp: a 0 would later reach the engine as level
    // -1.
    void SetQualitySetting(int value) { m_qualitySetting = value; }
    int FireBtnPlacement() const { return m_fireBtnPlacement; }
    void SetFireBtnPlacement(int value) { m_fireBtnPlacement = value; }
    int DragSensitivity() const { return m_dragSensitivity; }
    void SetDragSensitivity(int value) { m_dragSensitivity = value; }
    bool VideoShare() const { return m_videoShare; }
    void SetVideoShare(bool value) { m_videoShare = value; }
    bool LowQualityWarning() const { return m_lowQualityWarningPopUp; }
    void SetLowQualityWarning(bool value) { m_lowQualityWarningPopUp = value; }
    bool MusicEnabled() const { return m_musicToggle; }
    void SetMusicEnabled(bool value) { m_musicToggle = value; }
    bool SfxEnabled() const { return m_sfxToggle; }
    // Also flips what SFXMute reports, since both read the same field.
    void SetSfxEnabled(bool value) { m_sfxToggle = value; }
    bool NotificationEnabled() const { return m_notToggle; }
    void SetNotificationEnabled(bool value) { m_notToggle = value; }
    bool ShowStarterPack() const { return m_showStarterPack; }
    void SetShowStarterPack(bool value) { m_showStarterPack = value; }
    bool FBRewardClaimed() const { return m_fbRewardClaimed; }
    void SetFBRewardClaimed(bool value) { m_fbRewardClaimed = value; }
    bool TwitterRewardClaimed() const { return m_twitterRewardClaimed; }
    void SetTwitterRewardClaimed(bool value) { m_twitterRewardClaimed = value; }
    bool YoutubeRewardClaimed() const { return m_youtubeRewardClaimed; }
    void SetYoutubeRewardClaimed(bool value) { m_youtubeRewardClaimed = value; }
    bool PVPOneTimeCtaOn() const { return m_pvpOneTimeCTAOn; }
    void SetPVPOneTimeCtaOn(bool value) { m_pvpOneTimeCTAOn = value; }
    bool NewTierUnlocked() const { return m_newTierUnlocked; }
    void SetNewTierUnlocked(bool value) { m_newTierUnlocked = value; }
    bool PlayLastMissionAnim() const { return m_playLastMissionAnim; }
    void SetPlayLastMissionAnim(bool value) { m_playLastMissionAnim = value; }
    bool NewClusterUnlocked() const { return m_newClusterUnlocked; }
    void SetNewClusterUnlocked(bool value) { m_newClusterUnlocked = value; }
    bool Tier1UnlockedPopUp() const { return m_tier1UnlockedPopUp; }
    void SetTier1UnlockedPopUp(bool value) { m_tier1UnlockedPopUp = value; }
    bool AssetBundleAnimOnMap() const { return m_assetBundleAnimAtMapScreen; }
    void SetAssetBundleAnimOnMap(bool value) { m_assetBundleAnimAtMapScreen = value; }
    bool FinalTierBossCompleted() const { return m_finalTierBossComplete; }
    void SetFinalTierBossCompleted(bool value) { m_finalTierBossComplete = value; }
    bool PvpUnlockPopUp() const { return m_pvpUnlockPopUp; }
    void SetPvpUnlockPopUp(bool value) { m_pvpUnlockPopUp = value; }
    // Call UpdateTotalTime first for a figure that includes the current stretch.
    float TotalTimePlayed() const { return m_totalTimeplayed; }
    // Leaves m_startTime as it is, so the open stretch is still added later: setting 0 with a
    // start of 40 gives 15 when UpdateTotalTime runs at 55.
    void SetTotalTimePlayed(float value) { m_totalTimeplayed = value; }
    int MapScreenVisits() const { return m_mapScreenVisits; }
    // Does not enforce MAP_SCREEN_JIGGLE_LIMIT; a caller that counts visits has to compare against
    // it.
    void SetMapScreenVisits(int value) { m_mapScreenVisits = value; }
    /// True exactly when sound effects are off.
    bool SFXMute() const { return !m_sfxToggle; }

    // Returns a reference to the member, so a later SetSingleEnergyCost shows through it; copy the
    // price to keep the old one.
    const CurrencyHolder& SingleEnergyCost() const { return m_singleEnrgyCost; }
    void SetSingleEnergyCost(const CurrencyHolder& value) { m_singleEnrgyCost = value; }
    const CurrencyHolder& PackEnergyCost() const { return m_packEnergyCost; }
    void SetPackEnergyCost(const CurrencyHolder& value) { m_packEnergyCost = value; }

    /// Reads every stored field; a missing key keeps the field's current value (0 for the visit counter).
    void LoadData();
    // Stores the fields exactly as they stand and, being const, cannot bring the play time up to
    // date itself.
    void SaveData() const;
    /// Adds the engine time since the last call (or construction) to the total play time.
    void UpdateTotalTime();
    /// Applies a stored quality setting and resolution scale; true when either was stored.
    bool LoadedSavedQualitySettings();
    /// Strength of a passive perk consumable from its game variable (0 for non-perk types).
    float GetPerkValue(TypeInfoScript::ConsumableType type) const;
    /// The game variable parsed as a number when it is above 0, else `defaultValue`.
    static float GetDamage(const std::string& variable, float defaultValue);
};
