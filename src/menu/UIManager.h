#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arsenal/CurrencyHolder.h"
#include "arsenal/CurrencyItem.h"
#include "arsenal/UpgradeTypeAndIcon.h"
#include "arsenal/WeaponData.h"
#include "arsenal/eUprgradableProps.h"
#include "arsenal/eVehicleType.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"
#include "menu/eSuggestivePopType.h"
#include "missions/MissionData.h"
#include "missions/eMissionCategory.h"

class UIHeaderConstant;
class WeaponLoadout;
class ExclusiveDataItem;
class MiniLoadOutScreen;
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
    int m_selectedIndex = -1;
    Group m_WeaponGrpSelected = Group::Missile;
    Consumable m_selectedConsumable = Consumable::NONE;
    std::string m_selectedKey;
    std::string m_selectedVehicle;
    int NLosses = 2;
    int ZLosses = 1;
    bool toshowWeaponScanlines = false;
    bool m_isSuggestivePopupShown = false;
    /// The icon table of the upgradable properties; the first entry of a property gives its icon.
    std::vector<UpgradeTypeAndIcon> m_upgradeIcons;
    std::vector<engine::Ref<engine::Sprite>> m_consumableImages;
    double X_less3600 = static_cast<double>(0.005f);
    double Y_less3600 = 1;
    double X_more3600 = static_cast<double>(0.002f);
    double Y_more3600 = 13;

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
    void PVPUpgradeComplete();

    // Upgrade levels and recommendations.
    static float GetUpgradeUIValues(float value, eUprgradableProps prop);
    /// The index of the installed level of the property; -1 without an owned record or installed level.
    static int GetUpgradeLevel(const WeaponData* weapon, const WeaponLoadout* owned, eUprgradableProps prop);
    /// The level one property may reach before the others catch up; 0 when a record is missing.
    static int GetWeaponLockedAtLevel(const WeaponData* weapon, const WeaponLoadout* owned);
    /// Every offered property of the owned weapon has its last level installed.
    static bool CheckForMaxedUpgrade(const WeaponLoadout* owned);
    /// The highest catalogue tier among the player's owned weapons of the group, at least 1.
    static int GetPurchasedWeaponMaxTier(Group group);
    /// Whether the pack, crate or event that grants an exclusive item is on offer now.
    static bool CanShowExclusive(const ExclusiveDataItem& entry);
    /// The weapons that may be shown: exclusives only while on offer, owned ones, and unowned ones that
    /// the tier has reached and the store may show.
    static std::vector<std::shared_ptr<WeaponData>> RemoveTierLockedWeapons(
        const std::vector<std::shared_ptr<WeaponData>>& list, int tierIndex);
    /// The icon of the first configured pair for the property; nothing when none is configured.
    engine::Sprite* GetUpgradePopertyIcon(eUprgradableProps prop) const;
    int GetTBBMissionRewardValue(const std::string& missionKey);
    bool CanShowConsumableScreen(eVehicleType type) const;
    bool IsRecommendationValid(Group group) const;
    /// The recommendation to show on repeated losses of the mission, if any.
    eSuggestivePopType IsSuggestivePopToShow(const std::string& missionKey) const;
    /// The consumable picture named by the type's lower-case name, else the list's first.
    engine::Sprite* GetConsumableImage(Consumable type) const;

private:
    float IntelRate() const;
    /// The key of the countdown being completed without its kind prefix; empty (logged) when there is none.
    static std::string CurrentTimerKey(const char* what);
    // Countdowns outlive the menu scene: their callbacks hold the menu's UIManager weakly and still
    // apply the result when it is gone (a countdown ending during a level).
    static void RestoreGrindRuns(UIManager* ui, bool highAltitude);
    static void CompleteWeaponUpgrade(UIManager* ui);
};
