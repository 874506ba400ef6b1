#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/foundations/SingletonManager.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/shared/MissionState.h"
#include "core/shared/eMissionCategory.h"
#include "core/state/GlobalAccessor.h"
#include "engine/core/Ref.h"
#include "pvp/PVPMissionData.h"

namespace engine {
class TweenAnimation;
class Texture2D;
}  // namespace engine

enum class eVehicleType : int;
namespace KVPlugins::GameUpdate {
class GameUpdateConfigData;
}
class CurrencyHolder;
class CurrencyItem;
class EconomyProgressionData;
using EconomyUpgradeLevels = EconomyProgressionData;
class GameDataManager;
class PlayerProfile;
class TierbaseMissions;
class WarehouseData;
class ExclusiveItemDataManager;
class IntelGenerator;
class MissionData;
class MissionObjectiveBase;
class PVPMatchMakingAlgorithm;
class UpgradeTierData;
class VehicleData;
class WeaponData;
class AchievementManager;
class AppRatingLikeUsManager;
class InboxSystemManager;
class KVAEvent;
class NotificationManager;
class OfferManager;
class MissionHealthData;
class StarRatingData;
class TierRewardManager;
class VavaverOrizurUdaravOvuvuri;

/// The game state for the whole run, reached through `SingletonManager<GlobalManager>::Get()`: the
/// profile, the settings, the catalogue, the start-up sequence and the operations the screens call.
namespace KVPlugins::Pricing::Deprecated {
class ItemCollection;
}
namespace engine {
class TweenAnimation;
}

class GlobalManager : public SingletonManager<GlobalManager> {
public:
    using WeaponList = std::vector<std::shared_ptr<WeaponData>>;
    using Group = TypeInfoScript::WeaponGroup;

    /// One objective line of the result screen.
    struct ResultScreenObjectives {
        bool status = false;
        std::string iconName;
        float ProgressVal = 0.0f;
        float MaxProgressVal = 0.0f;
        std::string Desc;
    };

    /// A PvP mission of the fixed rotation.
    using PVPMissionData = ::PVPMissionData;

    static constexpr const char* IsFirstGame = "IsFirstGame";
    static constexpr const char* kWarehousePath = "GameData/DataWarehouse_GM";
    static constexpr const char* kDownloadedLocalization = "LocalizationData/LocalizationCSV.csv";
    static constexpr const char* kBuiltInLocalization =
        "ZivorivEvedaData/game_variable_api_files/cdn_files/LocalizationData/LocalizationCSV";
    /// The pricing facade's own time-out; start-up waits no longer than this for its answer.
    static constexpr float kPricingTimeout = 20.0f;

    bool IsGameLaunch = false;
    bool bCheckOnLaunch = false;
    int m_currentSeledtedTier = 0;
    bool m_skipFtue = false;
    std::shared_ptr<VehicleData> m_inGamePlayerVehicle;
    WeaponList m_inGamePlayerWeapons;
    engine::Ref<WarehouseData> m_dataWarehouse;
    std::shared_ptr<GameDataManager> m_gameData;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<PlayerProfile> m_currentOpponentProfile;
    /// The picture of the opponent offered by the opponent search.
    std::shared_ptr<engine::Texture2D> m_OpponentProfilePic;
    std::shared_ptr<IntelGenerator> m_intelGenerator;
    /// The menu's "new" badges, built once the profile has loaded.
    std::shared_ptr<NotificationManager> m_notificationManager;
    std::shared_ptr<ExclusiveItemDataManager> m_exclsvItemManager;
    bool m_displayOTO = false;
    /// "won" or "lost" of the last campaign mission, until the campaign map reports it to its rewarder.
    std::string m_unreportedMissionOutcome;
    /// The advert placement of the last PvP attack's outcome ("pvp_win" or "pvp_loss"), until the campaign
    /// map reports it to its PvP rewarder.
    std::string m_unreportedPvpOutcome;
    /// The one-time and featured offers, made during start-up.
    std::shared_ptr<OfferManager> m_OfferMgr;
    /// While set, the offer popup's next back-key press only clears it.
    bool bPurchaseErrorPopOnOfferPop = false;
    std::vector<PVPMissionData> m_PVPScenes;
    std::optional<PVPMissionData> m_CurrentPVPMissionData;
    bool m_isPVEMissionWon = false;
    MissionState lastmissionState = MissionState::Invalid;
    std::string lastplayedMissionScene;
    std::shared_ptr<VehicleData> m_currentEquippedVehicle;
    WeaponList m_currentVehicleEquippedWeaponsData;
    std::shared_ptr<MissionData> m_CurrentSelectedMission;
    std::vector<TypeInfoScript::ConsumableType> m_equippedConsumables;
    float DragSpeedSliderYPos = 0.0f;
    std::string m_SuggestiveMissionName;
    int m_SuggestiveMissionRepeatCnt = 0;
    int TBBActiveConsumableCount = 0;
    bool isPricingListModified = false;
    bool m_IsPVP = false;
    /// The screen the premium shop was entered from, for its analytics.
    std::string EntryScreenforIapKVA;
    /// The mission's unit health and damage table, loaded on first use.
    engine::Ref<MissionHealthData> m_missionHealthData;
    /// The star rows of item strength (StarRating).
    engine::Ref<StarRatingData> m_ratingData;
    engine::Ref<engine::TweenAnimation> m_varTweenAnimation;
    /// Caches the unit health table (write-only property).
    void SetMissionHealthData(MissionHealthData* data);
    void SetMissionHealthDataToNull();
    /// Overrides a unit's health from the table's enemy rows (layer 16) or ally rows (any other layer).
    void SetHealthValueForUnitType(const std::string& unitName, int layer, float& health);
    /// Overrides a unit's damage in the same way.
    void SetDamageValueForUnitType(const std::string& unitName, int layer, float& damage);
    int PVPPlayedCount = 0;
    static inline std::shared_ptr<KVPlugins::GameUpdate::GameUpdateConfigData> m_SavedAppStoreData;
    std::string isForceGameUpdateEnable = "0";
    /// Template of the tutorial manager (content).
    engine::Ref<engine::GameObject> tutorialManagerTemplate;
    std::shared_ptr<PVPMatchMakingAlgorithm> m_PVPmatchmakingalgorithm;
    float currentPvpmatchsessiontime = 0.0f;
    int PVPSceneSequence = 0;
    std::vector<ResultScreenObjectives> m_ResultScreenObjectives;
    bool m_IsAbortedMission = false;
    /// The objective that ended the last mission.
    engine::Ref<MissionObjectiveBase> m_lastCompleteObjective;
    /// The campaign tiers' completion rewards, read once during start-up.
    std::shared_ptr<TierRewardManager> m_tierRewardMgr;
    /// The platform achievements, made once the data warehouse has loaded.
    std::shared_ptr<AchievementManager> m_achievementManager;
    /// Energy and stocked energy, made once the data warehouse has loaded.
    std::shared_ptr<VavaverOrizurUdaravOvuvuri> m_EnergySystemManager;
    VavaverOrizurUdaravOvuvuri* EnergySystem() const { return m_EnergySystemManager.get(); }
    /// The inbox, made and initialised during start-up after the persistent timers.
    std::shared_ptr<InboxSystemManager> m_inboxSystemMgr;
    /// The two rating prompts ("Rate" and "FacebookLike"), made once the data warehouse is ready.
    std::shared_ptr<AppRatingLikeUsManager> m_AppRatingManager;
    std::shared_ptr<AppRatingLikeUsManager> m_AppLikeUsManager;

    /// Stands in for the pricing facade's refresh when set (tests); otherwise start-up asks the facade.
    static inline std::function<void(float timeout, std::function<void()> done)> PricingRefresh;
    /// The older pricing list reordered for the menu's badges; nothing while the current client is in use.
    static inline std::shared_ptr<KVPlugins::Pricing::Deprecated::ItemCollection> ItemCollection;

    // Engine hooks.
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the push token for the account controller.
    void onPushNotificationRegistration(std::string token);
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Start-up and lifecycle.
    void InitGameVersioning();
    void DataWarehouseReady();
    engine::Routine InitializeSDKs();
    engine::Routine LoadPriceOnline();
    void RefreshOnlineLocalizationData();
    void CallBackGameUpdateRecieved(
        const std::shared_ptr<KVPlugins::GameUpdate::GameUpdateConfigData>& config);
    void PopupButtonPressed(const std::optional<std::string>& button, bool toggle);
    void LoadGameDataFromPrefs();
    /// The stored profile for a run that skips the start-up (a blank one while none is stored): the quit
    /// writes the game state's profile whole, so it must be the one the store holds.
    void LoadStoredProfile();
    bool GetIsFirstGame();
    /// Whether the store holds a profile of an earlier run.
    bool HasStoredProfile();
    /// Writes the profile, with the timers it runs on, when it has changes not yet written (one action
    /// written whole); true when it wrote.
    bool SaveChangedProfile();
    /// Marks the device's profile as holding a change its cloud copy lacks ("RA4ZU.HAS_LOCAL_MODIFICATIONS")
    /// when a save since the last note changed what the cloud copy holds and the change is the player's:
    /// made once the player has given input in this run, or `owedToPlayer` (a payment of what an earlier
    /// action earned). The start-up's own work and a save that changes nothing leave the mark as it is.
    void NoteLocalChange(bool owedToPlayer = false);
    void SetDefaultDataForPlayer();
    void SetDefaultCurrency();
    void AfterPlayerProfileLoaded();
    void HandleTutorialConsistency();
    void LoadGame();
    /// Opens the featured offer when one is drawn.
    void ShowFeaturedOfferIfValid();
    /// The one-button message popup; without an action its button closes it.
    void ShowOKPopUp(const std::string& title, const std::string& message, std::function<void()> action);
    /// Closes the top popup of the scene's popup service.
    void DeactivatePopup();
    void CheckTierAssetBundleAtLaunch();
    void OnAsycSuccess();
    void ResetGame();
    void InvokeSaveDataTOServer();
    void SaveDataToServer();
    void GiveDefaultConsumable();
    void SetReturnLPN();
    void StartTierAssetDownloading(int) {}
    void SaveAllData();
    /// Starts the account controller when a backend address is set; without one the game plays from the
    /// local profile.
    void InitializeAsyncController();
    /// The backend's scheme, host and port ("http://127.0.0.1:8480"); empty: no online services.
    static inline std::string backendAddress;
    /// Starts the online layer's notification polling (reached by name from the account controller).
    void StartPollingNotification();
    /// Whether the update popup is waiting for an answer.
    bool UpdatePopupShown() const { return m_updatePopupShown; }

    // Wallet and experience.
    void AddCurrency(const CurrencyHolder& holder);
    void AddCurrencyItem(const CurrencyItem& item);
    void AddIntelCurrecny(const CurrencyItem& item);
    void AddUncollectedIntel(float amount);
    bool HasPlayerReachedMaxLevel() const;
    void AddPlayerXp(int amount);
    bool CheckAndTriggerLevelUp();
    /// Pays the reward of a level-up whose popup a stopped game never claimed (at the start).
    void PayOwedLevelUpReward();
    void AddVehicleXp(int amount, eVehicleType type);
    void AddVehicleXP(int amount);
    void GiveRewardsToPlayer();

    // Inventory and loadout.
    void AddVehicleToInventory(const std::string& key);
    void AddWeaponToInventory(const std::string& key);
    void SetEquippedWeapon(const std::string& key);
    eVehicleType GetLastUsedVehicleType() const;
    void SetLastUsedVehicleType(eVehicleType type);
    std::shared_ptr<VehicleData> GetPlayerEquippedVehicleByType(eVehicleType type) const;
    void RefreshVehicleLoadout();
    const WeaponList& GetCurrentEquippedWeapons();
    void RefreshWeaponLoadout();
    /// Starts the animation now (immediate) or after 0.1 seconds; or rewinds and stops it.
    void StartStopTweenAnimation(engine::TweenAnimation* animation, bool start, bool immediate);
    /// Plays the tween last started by `StartStopTweenAnimation`, when it is still there.
    void StartTweenAnimation();
    void RefreshVehicleWeaponLoadout();
    void SetEquippedHAORLAVehicle(const std::string& key, eVehicleType type);
    void SetInGamePlayerVehicle(eVehicleType type);
    void SetInGamePlayerWeapons();
    void ClearInGamePlayerWeaponsList() { m_inGamePlayerWeapons.clear(); }
    void ClearAndAddInGamePlayerWeaponsList(const WeaponList& weapons);
    WeaponList GetEquippedWeaponsList() const;
    std::vector<Group> GetAllEquippedWeaponType() const;
    static bool IsActiveConsumable(TypeInfoScript::ConsumableType type);
    static std::string GetDurevov1Name(TypeInfoScript::ConsumableType type);
    static std::optional<std::string> GetWeaponClassNameByWeaponGroup(Group group);
    void SetMissionWonOrLoss(bool won) { m_isPVEMissionWon = won; }

    // Campaign unlocks.
    void UnlockTriersForPlayer(const std::vector<std::pair<int, int>>& tierToCluster);
    void UnlockClusterForPlayer(const std::vector<std::pair<int, int>>& tierToCluster);
    void UnlockTiersNextClusterForPlayer(int tier);
    void UnlockNextTierForPlayer();
    bool CheckCompletedMissionsOfPlayer(eMissionCategory category, int tier, int cluster) const;
    void AddCompletedMissionsOfPlayer(const MissionData& mission, int tier);
    void RemoveFromCompletedMissions(const std::string& missionKey, int tier);
    bool IsMissionEligibleToDisplay(const MissionData& mission, int tier, int cluster) const;
    std::shared_ptr<TierbaseMissions> GetTierFromDatawarehouseByTierIndex(int tier) const;

    // Threat ratings.
    int GetThreatRatingForLoadout(const VehicleData* vehicle, bool ignorePremium) const;
    int GetCurrentThreatRatingForLoadout() const;
    int GetPvpBaseThreatRating() const;
    int GetUserPVPBaseThreatRating(const PlayerProfile* profile) const;
    int GetPlayerPVPBaseThreatRating() const;
    int TotalUserBaseTR(const std::vector<UpgradeTierData>& tiers, const PlayerProfile* profile) const;

    // PvP missions.
    PVPMissionData GetNextPVPMission();
    std::optional<PVPMissionData> GetPVPMissionDataByName(const std::string& sceneName) const;

    // Setting toggles.
    void ToggleMusic();
    bool ToggleSound();
    bool ToggleVideoShare();
    void SetDefaultResolution();
    void SetDefaultQuality();
    void SetDefaultResolutionAndQuality();

    // Mission end.
    void OnMissionEnd(bool completed);
    void DoPostGrindMissionStuff();
    float GetCompletePercentageForTier(int tier) const;
    int PlayerWinIntelReward(const PlayerProfile* opponent) const;
    int OpponentLostIntelDeduction(const PlayerProfile* opponent) const;
    int PlayerWinVictoryPoints() const;
    int OpponentLostVictoryPointsDeduction() const;
    int GetMatchMakingFetchUsersCount() const;
    int GetCurrentSkillLevel() const;
    void SetPlayerVictoryPoints();
    /// Pays the prize the report of `attackId` saved (its intel within the vault, its victory points) and
    /// drops it, both in the frame's commit; false when no such prize is owed.
    bool PayAttackPrize(const std::string& attackId);
    /// At start: pays each prize a recorded match still owes (the game ended before its result screen).
    void PayOwedAttackPrizes();

    // Analytics reports.
    void SendKVAOnResult(bool won, bool aborted);
    /// How many shots the last mission fired with weapons of the group.
    float GetUsedCnts(Group group) const;
    void SendKVAFor_PVE_Mission_GamePlay();
    void SendKVAFor_PVP_Mission_GamePlay();
    void SendKVAforPVPVehicles(bool won);
    void SendKVATimePlayedOnGameLaunch();
    void SendKVAOnFirstLaunch();
    void SendKVAForAssetBundle(const std::string& frontOrBack, const std::string& process, int priority,
                               int location, const std::string& status, const std::string& error);

    MissionObjectiveBase* LastCompleteObjective() const { return m_lastCompleteObjective.get(); }
    void SetLastCompleteObjective(MissionObjectiveBase* objective);

    bool IsPVP() const { return m_IsPVP; }
    void SetIsPVP(bool v) { m_IsPVP = v; }
    std::shared_ptr<PVPMatchMakingAlgorithm> M_PVPmatchmakingalgorithm() const {
        return m_PVPmatchmakingalgorithm;
    }

    /// "PVP_" + the PvP count, then "." + the current league's name and kinds while one is held: the
    /// league name of the PvP reports.
    std::string PvpLeagueName() const;
    /// The equipped weapons of the vehicle of a loadout key, slot by slot, with their owned upgrades.
    WeaponList PvpVehicleWeapons(const std::string& vehicleKey) const;
    /// `Param_7` and `Param_8` (last boss and last won mission) and the player's level into `Param_6`.
    void FillProfileTail(KVAEvent& e) const;

private:
    std::shared_ptr<WeaponData> CatalogueWeaponWithUpgrades(const std::string& key) const;
    std::optional<EconomyUpgradeLevels> EconomyEntry() const;
    void ShowUpdatePopup(bool forced);

    bool m_updatePopupShown = false;
    bool m_intelSubscribed = false;
};
