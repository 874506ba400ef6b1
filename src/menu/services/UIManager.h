#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/CurrencyItem.h"
#include "core/persistence/WeaponLoadout.h"
#include "core/shared/eCurrencyType.h"
#include "core/shared/eMissionCategory.h"
#include "core/shared/eUprgradableProps.h"
#include "core/shared/eVehicleType.h"
#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "menu/services/MissionIconDimensions.h"
#include "menu/services/UpgradeTypeAndIcon.h"
#include "menu/services/eSuggestivePopType.h"

class ExclusiveDataItem;
class MissionData;
class OffertagHandler;
class PaidObjectData;
class UIHeaderConstant;
class VehicleData;
class WeaponData;
class MiniLoadOutScreen;
class MapScreen;
class BaseUIController;

/// Small shared services of the menu scene: level loading and selection, names and clock texts, level-up
/// popups, the find-match cost, the meta game's countdowns and their skip prices, upgrade levels and the
/// try-before-buy reward.
class UIManager : public engine::Behaviour {
public:
    using Group = TypeInfoScript::WeaponGroup;
    using Consumable = TypeInfoScript::ConsumableType;

    double m_rewardPercentForTBBConsumable = 10;
    double m_rewardPercentForTBBWeapon = 10;
    int m_pvpRefundAmt = 0;
    int m_totalNoPlayerCanAttemptMultiplayer = 10;
    engine::Ref<engine::GameObject> m_nonInteractiveTansparentPanel;
    std::vector<float> m_findMatchAttemptMultiplierValues{0.1f, 0.2f, 0.3f, 0.4f, 0.5f,
                                                          0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    engine::Ref<BaseUIController> m_campaignDetailsScreenRef;
    engine::Ref<UIHeaderConstant> m_headerRef;
    engine::Ref<engine::GameObject> m_mainCanvas;
    /// The pre-mission loadout, through which its openers write its return screen.
    engine::Ref<MiniLoadOutScreen> m_miniLoadOutScreenRef;
    /// The map container, which the store opens on its PvP panel.
    engine::Ref<MapScreen> m_mapScreenRef;
    int m_selectedIndex = -1;
    Group m_WeaponGrpSelected = Group::Missile;
    Consumable m_selectedConsumable = Consumable::NONE;
    /// The key a store screen preselects: unset (the screen picks, e.g. the equipped weapon) or a text,
    /// where an empty text counts as set.
    std::optional<std::string> m_selectedKey;
    std::string m_selectedVehicle;
    int NLosses = 2;
    int ZLosses = 1;
    bool toshowWeaponScanlines = false;
    bool m_isSuggestivePopupShown = false;
    // The built-in skip-price factors are the single-precision values nearest 0.005 and 0.002.
    static constexpr double kSkipXLess3600 = static_cast<double>(0.005f);
    static constexpr double kSkipYLess3600 = 1;
    static constexpr double kSkipXMore3600 = static_cast<double>(0.002f);
    static constexpr double kSkipYMore3600 = 13;
    double X_less3600 = kSkipXLess3600;
    double Y_less3600 = kSkipYLess3600;
    double X_more3600 = kSkipXMore3600;
    double Y_more3600 = kSkipYMore3600;
    // Icons (scene data).
    std::vector<engine::Ref<engine::Image>> m_arrWeaponClassIcon;
    std::vector<engine::Ref<engine::Image>> m_arrVehicleClassIcon;
    std::vector<engine::Ref<engine::Sprite>> m_currencyIcons;
    std::vector<engine::Ref<engine::Sprite>> m_consumableImages;
    engine::Ref<engine::Sprite> m_progressionIcon, m_bossTier1Icon, m_bossTier2Icon, m_bossTier3Icon,
        m_grindIcon, m_tbbConsumableIcon;
    std::vector<UpgradeTypeAndIcon> m_upgradePropAndIcons;
    std::vector<MissionIconDimensions> m_missionIconDimensions;
    engine::Vector2 m_consumableTBBIconDimen{50, 50};

    void Start() override;
    void OnDisable() override;

    // Level loading and selection.
    void LoadLevel(const std::string& sceneName, bool isPvp);
    void SetCurrentSelectedMission(std::shared_ptr<MissionData> mission);
    void SetCurrentSelectedTier(int tier);
    std::string GetCurrentEquipedVehicleName() const;
    std::string GetCurrentEquipedVehicleImageName() const;
    std::string GetCurrentEquipedVehicle3DModelName() const;
    int GetCurrentEquipedVehicleThreatRating() const;

    // Names and texts.
    static std::optional<std::string> GetWeaponClassNameByWeaponGroup(Group group);
    static eVehicleType GetVehicleGroupForWeapon(Group group);
    static std::optional<std::string> GetMissionTRDesc(eMissionCategory category, bool vehicleTrial);
    static std::optional<std::string> GetUpgradeName(eUprgradableProps prop);
    /// Days, hours, minutes and seconds joined by ":", leading empty fields left out.
    static std::string GetFormatedTime(float seconds);

    // Currency items.
    static CurrencyItem GetCurrencyItem(const CurrencyHolder& cost, const std::vector<eCurrencyType>& order);
    static CurrencyItem GetCurrencyItem(const std::string& key, int count);

    // Other services.
    void EnableDisableNonInteractivePanel(bool show);
    /// Replaces the held object by a copy of the template (under the template's name) placed under `parent`
    /// at the local pose; a zero scale keeps the copy's own. With `setAttachment`, the copy's attachment
    /// component takes the parent, position and scale too.
    static void Instantiate3DSceneObject(engine::Ref<engine::GameObject>& held, engine::GameObject* original,
                                         engine::GameObject* parent, const engine::Vector3& localPosition,
                                         const engine::Vector3& localRotation,
                                         const engine::Vector3& localScale, bool setAttachment = false);
    void IsLevelUp();
    bool IsPlayerMaxIntelLimitReached() const;
    static void RearrangeList(std::vector<std::shared_ptr<WeaponData>>& list);
    void OnUpdate();
    void EnableGlobalNavigation();
    void EnableIAPSection();

    // Find-match cost.
    int GetPlayersNoOfAttemptValue() const;
    void SetPlayersNoOfAttemptValue(int n);
    float GetAttemptMultiplierValues() const;
    int GetFindMatchPayableIntelAmount() const;
    int GetPreviousFindMatchPayableIntelAmount() const;
    int GetFindNewMatchPayableIntelAmount() const;
    void SetPvpRefundAmount(int n) { m_pvpRefundAmt = n; }
    void RefundIntellDueToPvpMatchFailure();

    // Countdowns and skip costs.
    int GetSkipTimerCost(float remainingSeconds) const;
    /// max(1, trunc(X * seconds + Y)) in double precision, with (X, Y) of up to 3600 s or of above; every
    /// skip price of the game, with or without a menu scene, comes from here.
    static int SkipTimerCost(float remainingSeconds, double xLess3600, double yLess3600, double xMore3600,
                             double yMore3600);
    void GetBackendSkipTimerValues();
    static std::optional<std::string> GetGrindTimerKey(int tier, eVehicleType type);
    void SetGrindHACounter(int tier);
    void SetGrindLACounter(int tier);
    void ResetHACounter();
    void ResetLACounter();
    bool IsGrindMissionPlayable(const MissionData& mission) const;
    void RegisterGrindTimers();
    void RegisterPlayerOwnedWeaponUpgradeKeys();
    /// Registers the countdown of a bought upgrade level; its end runs `WeaponUpgradeComplete`.
    void RegisterWeaponUpgradeTimer(const std::string& timerKey, float seconds);
    void WeaponUpgradeComplete();
    /// The end of a base upgrade countdown (the timers' current record).
    void PVPUpgradeComplete();
    /// The same without a menu services object: countdowns outlive the menu scene.
    static void CompletePVPUpgrade();
    /// A base timer key, with or without its kind prefix: applied through the base screen's tier state
    /// when the screen exists, else written straight to the profile.
    static void CompletePVPUpgrade(const std::string& timerKey);

    // Upgrade levels and recommendations.
    /// The installed upgrade's catalogue index for the property; -1 without a record or an upgrade.
    static int GetUpgradeLevel(const WeaponData& weapon, const WeaponLoadout* record, eUprgradableProps prop);
    /// The lowest installed level (index + 1) over the weapon's properties; 0 when not owned or none
    /// installed.
    int GetMinUpgradeLevelForWeapon(const std::string& weaponKey) const;
    /// The upgrade level the weapon shows; 0 when either is missing.
    static int GetWeaponLockedAtLevel(const WeaponData* weapon, const WeaponLoadout* record);
    /// Whether every upgradable property has its ladder's last upgrade installed.
    bool CheckForMaxedUpgrade(const WeaponLoadout& record) const;
    /// The highest catalogue tier among the owned weapons of the group; at least 1.
    int GetPurchasedWeaponMaxTier(Group group) const;
    eSuggestivePopType IsSuggestivePopToShow(const std::string& missionKey) const;
    bool CheckForAllClusterComplete(int tier) const;
    int GetCompletedMissionsOfCluster(int tier, int cluster) const;
    bool CheckCompletedClusterMissions(int tier, int missionCount, int cluster) const;
    static float GetUpgradeUIValues(float value, eUprgradableProps prop);

    // Icons and names; none (nullptr or nullopt) where the Part gives none.
    engine::Image* GetWeaponClassIcon(Group group) const;
    engine::Image* GetVehicleClassIcon(eVehicleType type) const;
    engine::Sprite* GetConsumableImage(Consumable type) const;
    engine::Sprite* GetCurrencyIcon(eCurrencyType type) const;
    engine::Sprite* GetIconByMissionCategory(eMissionCategory category, Group trialGroup, int tier) const;
    engine::Sprite* GetTierIconByTierIndex(int tier) const;
    engine::Vector2 GetDimensionsForMissionIcon(eMissionCategory category, Group trialGroup) const;
    engine::Sprite* GetUpgradePopertyIcon(eUprgradableProps prop) const;

    /// The record's offer tag: the time left in its running discount, else its pricing item's offer text
    /// (first, else second), not localised; nothing without a record or a pricing item.
    static void ShowDiscount(const PaidObjectData* record, OffertagHandler* tag);

    // Store lists.
    bool CanShowExclusive(const ExclusiveDataItem& item) const;
    std::vector<std::shared_ptr<WeaponData>> RemoveTierLockedWeapons(
        const std::vector<std::shared_ptr<WeaponData>>& list, int tier) const;
    std::vector<std::shared_ptr<VehicleData>> RemoveTierLockedVehicles(
        const std::vector<std::shared_ptr<VehicleData>>& list, int tier) const;
    std::vector<std::string> RemoveWeaponsWithInvalidDiscount(
        const std::vector<std::shared_ptr<WeaponData>>& list, int tier) const;
    int GetTBBMissionRewardValue(const std::string& missionKey);
    bool CanShowConsumableScreen(eVehicleType type) const;
    bool IsRecommendationValid(Group group) const;

    // Campaign map checks.
    /// The aircraft's loadout rating (premium slots left out) reaches the mission's required rating.
    bool CheckMissionAndPlayerThreatRating(const VehicleData* vehicle, const MissionData* mission) const;

private:
    float IntelRate() const;
    /// Whether the item's exclusive record, when it has one, keeps it out of the store now.
    bool DroppedAsExclusive(const std::string& key) const;
    /// The key of the countdown being completed without its kind prefix; empty (logged) when there is none.
    static std::string CurrentTimerKey(const char* what);
    // Countdowns outlive the menu scene: their callbacks hold the menu's UIManager weakly and still
    // apply the result when it is gone (a countdown ending during a level).
    static void RestoreGrindRuns(UIManager* ui, bool highAltitude);
    static void CompleteWeaponUpgrade(UIManager* ui);
};
