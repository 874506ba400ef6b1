/*
 * Gathers the services that menu screens share: level loading, selection, localized names,
 * currency items, match costs, weapon upgrade levels and mission progress. Most methods read the
 * global manager, its data warehouse and the player profile, and return a neutral value when one
 * of them is missing. The match cost methods build on one another: the intel rate times a
 * multiplier picked by the stored attempt counter. Start reads tuning values that later decide
 * when a losing player gets a suggestion. Loss counts, selected mission and selected tier live in
 * the global manager, so they are shared with other screens.
 */
#include "menu/services/UIManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "arsenal/MiniLoadOutScreen.h"
#include "arsenal/PaidObjectData.h"
#include "campaign/MapScreen.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAdSupportManager.h"
#include "engine/platform/Input.h"
#include "menu/home/UIHeaderConstant.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "plugins/PluginsManager.h"
#include "store/OffertagHandler.h"
#include "store/pricing/PricingItem.h"

ENGINE_COMPONENT(UIManager) {
    type.Field("m_rewardPercentForTBBConsumable", &UIManager::m_rewardPercentForTBBConsumable);
    type.Field("m_rewardPercentForTBBWeapon", &UIManager::m_rewardPercentForTBBWeapon);
    type.Field("m_pvpRefundAmt", &UIManager::m_pvpRefundAmt);
    type.Field("m_totalNoPlayerCanAttemptMultiplayer", &UIManager::m_totalNoPlayerCanAttemptMultiplayer);
    type.Field("m_nonInteractiveTansparentPanel", &UIManager::m_nonInteractiveTansparentPanel);
    type.Field("m_findMatchAttemptMultiplierValues", &UIManager::m_findMatchAttemptMultiplierValues);
    type.Field("m_campaignDetailsScreenRef", &UIManager::m_campaignDetailsScreenRef);
    type.Field("m_headerRef", &UIManager::m_headerRef);
    type.Field("m_mainCanvas", &UIManager::m_mainCanvas);
    type.Field("NLosses", &UIManager::NLosses);
    type.Field("m_miniLoadOutScreenRef", &UIManager::m_miniLoadOutScreenRef);
    type.Field("m_mapScreenRef", &UIManager::m_mapScreenRef);
    type.Field("ZLosses", &UIManager::ZLosses);
    type.Field("m_arrWeaponClassIcon", &UIManager::m_arrWeaponClassIcon);
    type.Field("m_arrVehicleClassIcon", &UIManager::m_arrVehicleClassIcon);
    type.Field("m_currencyIcons", &UIManager::m_currencyIcons);
    type.Field("m_consumableImages", &UIManager::m_consumableImages);
    type.Field("m_progressionIcon", &UIManager::m_progressionIcon);
    type.Field("m_bossTier1Icon", &UIManager::m_bossTier1Icon);
    type.Field("m_bossTier2Icon", &UIManager::m_bossTier2Icon);
    type.Field("m_bossTier3Icon", &UIManager::m_bossTier3Icon);
    type.Field("m_grindIcon", &UIManager::m_grindIcon);
    type.Field("m_tbbConsumableIcon", &UIManager::m_tbbConsumableIcon);
    type.Field("m_upgradePropAndIcons", &UIManager::m_upgradePropAndIcons);
    type.Field("m_missionIconDimensions", &UIManager::m_missionIconDimensions);
    type.Field("m_consumableTBBIconDimen", &UIManager::m_consumableTBBIconDimen);
    type.Method("ResetHACounter", &UIManager::ResetHACounter);
    type.Method("ResetLACounter", &UIManager::ResetLACounter);
    type.Method("WeaponUpgradeComplete", &UIManager::WeaponUpgradeComplete);
    type.Method("PVPUpgradeComplete", &UIManager::PVPUpgradeComplete);
    type.Method("IsLevelUp", &UIManager::IsLevelUp);
}

namespace {

using Global::GM;
using Global::Profile;

}  // namespace

void UIManager::Start() {
    RegisterGrindTimers();
    RegisterPlayerOwnedWeaponUpgradeKeys();
    GetBackendSkipTimerValues();
    if (auto* gm = GM()) gm->SetMissionHealthDataToNull();
    engine::Input::SetMultiTouchEnabled(false);
    // Both values are loss thresholds for IsSuggestivePopToShow. A variable that cannot be read
    // leaves the field's configured value in place.
    for (auto [name, target] :
         {std::pair{"Succesive_NLosses", &NLosses}, std::pair{"Succesive_ZLosses", &ZLosses}}) {
        if (auto v = PluginsManager::ReadVariable<int>(name, "UIManager")) *target = *v;
    }
}

// Undoes the switch made in Start, so that multi-touch works again once the menu is gone.
void UIManager::OnDisable() {
    engine::Input::SetMultiTouchEnabled(true);
}

// ---------------------------------------------------------------------------------------------------------
// Level loading and selection.

void UIManager::LoadLevel(const std::string& sceneName, bool isPvp) {
    if (auto* gm = GM()) gm->m_IsPVP = isPvp;
    // Through the save facade: its mirror is written back over the store later, so a direct write could be
    // replaced by an older target before the loading scene reads it.
    DataSaveUtility::Instance().SetString("NextLevelToLoad", sceneName);
    engine::SceneManager::LoadScene("loading");
}

void UIManager::SetCurrentSelectedMission(std::shared_ptr<MissionData> mission) {
    // Takes the pointer by value and moves it on, so the global manager shares ownership; passing
    // null clears the selection.
    if (auto* gm = GM()) gm->m_CurrentSelectedMission = std::move(mission);
}

void UIManager::SetCurrentSelectedTier(int tier) {
    if (auto* gm = GM()) gm->m_currentSeledtedTier = tier;
}

std::string UIManager::GetCurrentEquipedVehicleName() const {
    auto* gm = GM();
    return gm && gm->m_currentEquippedVehicle ? gm->m_currentEquippedVehicle->Name() : "";
}

std::string UIManager::GetCurrentEquipedVehicleImageName() const {
    auto* gm = GM();
    return gm && gm->m_currentEquippedVehicle ? gm->m_currentEquippedVehicle->IconName() : "";
}

std::string UIManager::GetCurrentEquipedVehicle3DModelName() const {
    auto* gm = GM();
    return gm && gm->m_currentEquippedVehicle ? gm->m_currentEquippedVehicle->ModelName() : "";
}

int UIManager::GetCurrentEquipedVehicleThreatRating() const {
    auto* gm = GM();
    return gm ? gm->GetCurrentThreatRatingForLoadout() : 0;
}

// ---------------------------------------------------------------------------------------------------------
// Names and texts.

std::optional<std::string> UIManager::GetWeaponClassNameByWeaponGroup(Group group) {
    // Only the key is chosen here; the text is looked up on each call. A group without a case
    // returns nullopt before any lookup.
    const char* key = nullptr;
    switch (group) {
        case Group::Machinegun:
            key = "KEY_machinegun";
            break;
        case Group::Cannon:
            key = "KEY_cannon";
            break;
        case Group::Rocket:
            key = "KEY_rocket";
            break;
        case Group::Missile:
            key = "KEY_missile";
            break;
        case Group::Bomb:
            key = "KEY_bomb";
            break;
        case Group::AMR:
            key = "KEY_amr";
            break;
        default:
            return std::nullopt;
    }
    return LocalizationManager::GetTranslation(key);
}

// Splits the weapon groups between the two vehicle types: guns, rockets and AMR go to low
// altitude, while cannons, missiles and bombs go to high altitude.
eVehicleType UIManager::GetVehicleGroupForWeapon(Group group) {
    switch (group) {
        case Group::Machinegun:
        case Group::Rocket:
        case Group::AMR:
            return eVehicleType::LOWALITITUDE;
        case Group::Cannon:
        case Group::Missile:
        case Group::Bomb:
            return eVehicleType::HIGHALTITUDE;
        default:
            return eVehicleType::NONE;
    }
}

// The vehicleTrial flag matters only for Try_Before_Buy; progression and both boss categories
// share one text.
std::optional<std::string> UIManager::GetMissionTRDesc(eMissionCategory category, bool vehicleTrial) {
    switch (category) {
        case eMissionCategory::Progression:
        case eMissionCategory::Boss:
        case eMissionCategory::Mini_Boss:
            return LocalizationManager::GetTranslation("KEY_MissionTypeDesc_Progression");
        case eMissionCategory::Try_Before_Buy:
            return LocalizationManager::GetTranslation(vehicleTrial ? "KEY_MissionTypeDesc_TBBVehicleTrial"
                                                                    : "KEY_MissionTypeDesc_TBBWeaponTrial");
        case eMissionCategory::Grind:
            return LocalizationManager::GetTranslation("KEY_MissionTypeDesc_Grind");
        default:
            return std::nullopt;
    }
}

std::optional<std::string> UIManager::GetUpgradeName(eUprgradableProps prop) {
    // Indexed by the numeric value of the property, so the order must follow the enum. The range
    // check below has to change with the length of this table.
    static constexpr const char* kKeys[] = {"key_Damage",    "key_Critical", "key_AreaOfEffect",
                                            "key_Overheat",  "key_Accuracy", "key_ClipSize",
                                            "key_ReloadTime"};
    const int i = static_cast<int>(prop);
    if (i < 0 || i > 6) return std::nullopt;
    return LocalizationManager::GetTranslation(kKeys[i]);
}

// Shows only as many leading parts as the time needs: 45 gives "45", 65 gives "01:05", 3725 gives
// "01:02:05" and 90061 gives "01:01:01:01". Fractions are cut toward zero, so -0.5 still prints
// "00", while -1 and below give an empty string.
std::string UIManager::GetFormatedTime(float seconds) {
    const long long total = static_cast<long long>(seconds);  // toward zero
    if (total < 0) return "";
    const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60,
                    secs = total % 60;
    char buf[64];
    if (days >= 1)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld:%02lld", days, hours, minutes, secs);
    else if (hours >= 1)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", hours, minutes, secs);
    else if (minutes >= 1)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", minutes, secs);
    else
        std::snprintf(buf, sizeof buf, "%02lld", secs);
    return buf;
}

// ---------------------------------------------------------------------------------------------------------
// Currency items.

CurrencyItem UIManager::GetCurrencyItem(const CurrencyHolder& cost, const std::vector<eCurrencyType>& order) {
    for (auto type : order) {
        const int amount = CurrencyByType::Balance(cost, type);
        if (amount > 0) return {type, amount};
    }
    return {};
}

// The key is compared in lower case, so "Premium" and "premium" are the same. The count is passed
// through unchecked, and an unknown key drops it and gives a default item.
CurrencyItem UIManager::GetCurrencyItem(const std::string& key, int count) {
    const std::string k = TextHelpers::ToLower(key);
    if (k == "premium") return {eCurrencyType::PREMIUM, count};
    if (k == "grind") return {eCurrencyType::GRIND, count};
    if (k == "intel") return {eCurrencyType::INTEL, count};
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Other services.

void UIManager::EnableDisableNonInteractivePanel(bool show) {
    if (m_nonInteractiveTansparentPanel) m_nonInteractiveTansparentPanel->SetActive(show);
}

// The level is read after CheckAndTriggerLevelUp has run. Missing profile data counts as level 0
// and stops here, as level 1 does. At level 4 the grind unlock popup is requested before the usual
// level-up popup. The ad call does not depend on the popup controller being there.
void UIManager::IsLevelUp() {
    auto* gm = GM();
    if (!gm || !gm->CheckAndTriggerLevelUp()) return;
    auto profile = gm->m_playerProfile;
    const int level = profile && profile->PlayerData() ? profile->PlayerData()->m_level : 0;
    if (level <= 1) return;
    auto* popups = PopupController::Instance();
    if (popups) {
        if (level == 4)
            popups->ActivatePopup(PopupNames::GrindTBBUnlockedPopup, nullptr, SlideFrom::RIGHTSIDE);
        popups->ActivatePopup(PopupNames::LevelUpScreenPopUp, nullptr, SlideFrom::RIGHTSIDE);
    }
    KVAdSupportManager::ShowInterstitialAd("level_up");
}

// The vault capacity comes from the economy row for the player's current upgrade key. Holding
// exactly the capacity already counts as full, and missing data counts as not full.
bool UIManager::IsPlayerMaxIntelLimitReached() const {
    auto* gm = GM();
    auto profile = Profile();
    if (!gm || !profile || !gm->m_dataWarehouse || !profile->m_economyUpgrade) return false;
    const auto row = gm->m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
        profile->m_economyUpgrade->m_upgradeKey);
    if (!row) return false;
    return profile->Wallet()->IntelCurrency() >= row->m_vaultCapacity;
}

// Sorts in place by ascending m_index with a bubble sort. Equal indexes are swapped too, so the
// sort is not stable: a list of two records with the same index comes out reversed. Entries must
// not be null.
void UIManager::RearrangeList(std::vector<std::shared_ptr<WeaponData>>& list) {
    // Written as i + 1 < size because size() - 1 would wrap around to a huge unsigned number on an
    // empty list.
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        for (std::size_t j = 0; j + 1 < list.size() - i; ++j)
            if (list[j]->m_index >= list[j + 1]->m_index) std::swap(list[j], list[j + 1]);
}

// Reacts when a button is released, not while it is held, so one press triggers one action.
void UIManager::OnUpdate() {
    if (engine::Input::GetButtonUp("Cancel")) EnableGlobalNavigation();
    if (engine::Input::GetButtonUp("Consume")) EnableIAPSection();
}

void UIManager::EnableGlobalNavigation() {
    // A header that is not interactable ignores the button, so navigation cannot open while the
    // header is locked.
    if (m_headerRef && m_headerRef->IsInteractable()) m_headerRef->GlobalNavigationBtnClicked();
}

void UIManager::EnableIAPSection() {
    if (m_headerRef && m_headerRef->IsInteractable()) m_headerRef->GoToIAP();
}

// ---------------------------------------------------------------------------------------------------------
// Find-match cost.

float UIManager::IntelRate() const {
    auto* gm = GM();
    auto profile = Profile();
    if (!gm || !profile || !gm->m_dataWarehouse || !profile->m_economyUpgrade) return 0.0f;
    // The base keeps its tier in the carrier record; the economy record's own tier index stays at 1, so
    // the tier is the one whose economy ladder holds the record's key.
    const auto& progression = gm->m_dataWarehouse->m_pvpProgressionManager;
    const std::string& key = profile->m_economyUpgrade->m_upgradeKey;
    // Once the key is found, the rate comes from the first row of that tier, not from the matching
    // row. If the key sits in the third row of a tier, that tier's first rate is returned. Calling
    // front() here is valid because a matching row proves the list is not empty.
    for (const auto& tier : progression.UpgradeData())
        for (const auto& row : tier.m_economyUpgradeData)
            if (row.m_key == key) return tier.m_economyUpgradeData.front().m_rateOfIntelGeneration;
    // Reached only when no tier's ladder contains the key; the record's own tier index is the
    // fallback.
    const auto row = progression.GetBaseEconomyDataForTier(profile->m_economyUpgrade->m_tierIndex);
    return row ? row->m_rateOfIntelGeneration : 0.0f;
}

int UIManager::GetPlayersNoOfAttemptValue() const {
    auto profile = Profile();
    return profile ? profile->m_pvpAttemptVal : 0;
}

// Caps the counter at one below the limit, so it can serve as an index: with a limit of 5, both 5
// and 9 are stored as 4. Negative numbers are stored as they are, and the cost methods treat them
// as out of range.
void UIManager::SetPlayersNoOfAttemptValue(int n) {
    if (auto profile = Profile())
        profile->m_pvpAttemptVal =
            n >= m_totalNoPlayerCanAttemptMultiplayer ? m_totalNoPlayerCanAttemptMultiplayer - 1 : n;
}

// The counter is a zero-based index into the multiplier list. Outside the list the result is 0,
// which also makes the payable amount 0.
float UIManager::GetAttemptMultiplierValues() const {
    const int counter = GetPlayersNoOfAttemptValue();
    if (counter < 0 || counter >= static_cast<int>(m_findMatchAttemptMultiplierValues.size())) {
        engine::Debug::LogError("m_playersAttemptValue value exceeds m_totalNoPlayerCanAttemptMultiplayer");
        return 0.0f;
    }
    return m_findMatchAttemptMultiplierValues[static_cast<std::size_t>(counter)];
}

int UIManager::GetFindMatchPayableIntelAmount() const {
    return static_cast<int>(std::ceil(IntelRate() * GetAttemptMultiplierValues()));
}

// Prices the attempt before the current one. At counter 0 there is no earlier attempt, so the
// index is -1 and the result is 0.
int UIManager::GetPreviousFindMatchPayableIntelAmount() const {
    const int i = GetPlayersNoOfAttemptValue() - 1;
    if (i < 0 || i >= static_cast<int>(m_findMatchAttemptMultiplierValues.size())) return 0;
    return static_cast<int>(
        std::ceil(IntelRate() * m_findMatchAttemptMultiplierValues[static_cast<std::size_t>(i)]));
}

int UIManager::GetFindNewMatchPayableIntelAmount() const {
    const int counter = GetPlayersNoOfAttemptValue();
    // A counter that has reached the limit is stepped back by one: with a limit of 5, counter 5
    // uses entry 4, while counter 3 uses entry 3.
    const int i = counter < m_totalNoPlayerCanAttemptMultiplayer ? counter : counter - 1;
    if (i < 0 || i >= static_cast<int>(m_findMatchAttemptMultiplierValues.size())) return 0;
    return static_cast<int>(
        std::ceil(IntelRate() * m_findMatchAttemptMultiplierValues[static_cast<std::size_t>(i)]));
}

void UIManager::RefundIntellDueToPvpMatchFailure() {
    if (auto* gm = GM()) gm->AddCurrency(CurrencyHolder(0, 0, m_pvpRefundAmt));
}

// ---------------------------------------------------------------------------------------------------------
// Upgrade levels and recommendations.

float UIManager::GetUpgradeUIValues(float value, eUprgradableProps prop) {
    return prop == eUprgradableProps::Accuracy ? 10.0f - 1000.0f * value : value;
}

// Gives the full reward while the mission is eligible for display in the selected tier, and
// otherwise a percentage of it. With 25 percent and a reward of 250 the product is 62.5, which
// nearbyint turns into 62 in the default rounding mode, where halves go to the even number.
int UIManager::GetTBBMissionRewardValue(const std::string& missionKey) {
    auto* gm = GM();
    if (!gm || !gm->m_dataWarehouse) return 0;
    auto mission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(missionKey);
    if (!mission) {
        engine::Debug::LogWarning("UIManager: no mission " + missionKey);
        return 0;
    }
    const CurrencyItem reward = mission->MissionReward().CurrencyReward().GetNonZeroCurrency();
    if (gm->IsMissionEligibleToDisplay(*mission, gm->m_currentSeledtedTier, 0)) return reward.value;
    const bool consumable = mission->ConsumableToTry();
    // A reference to the member, so a percentage read from the plug-in variable is kept and serves
    // later calls in which the variable cannot be read.
    double& percent = consumable ? m_rewardPercentForTBBConsumable : m_rewardPercentForTBBWeapon;
    if (auto v = PluginsManager::ReadVariable<double>(
            consumable ? "RewardPercentTBBConsumable" : "RewardPercentTBBWeapon", "UIManager"))
        percent = *v;
    return static_cast<std::int16_t>(std::nearbyint(percent * reward.value / 100.0));
}

bool UIManager::CanShowConsumableScreen(eVehicleType type) const {
    auto profile = Profile();
    if (!profile) return false;
    using C = Consumable;
    // Every type other than LOWALITITUDE gets the high-altitude list, NONE included.
    const std::vector<std::pair<C, const char*>> types =
        type == eVehicleType::LOWALITITUDE
            ? std::vector<std::pair<C, const char*>>{{C::LA_ROCKETDAMAGE, "LA_ROCKETDAMAGE"},
                                                     {C::LA_MGDAMAGE, "LA_MGDAMAGE"},
                                                     {C::LA_MISSILESTRIKE, "LA_MISSILESTRIKE"}}
            : std::vector<std::pair<C, const char*>>{{C::HA_MISSILEDAMAGE, "HA_MISSILEDAMAGE"},
                                                     {C::HA_RAPIDCANNON, "HA_RAPIDCANNON"},
                                                     {C::HA_AIRSTRIKE, "HA_AIRSTRIKE"}};
    for (const auto& [c, name] : types) {
        const int count = profile->GetConsumableCount(c);
        engine::Debug::Log(std::string("type : ") + name + " " + std::to_string(count));
        // One owned consumable is enough, so the remaining types are neither counted nor logged.
        if (count > 0) return true;
    }
    return false;
}

// Bombs and AMR are ruled out before the mission is looked at. For the other groups, the selected
// mission must be a progression or boss mission.
bool UIManager::IsRecommendationValid(Group group) const {
    if (group == Group::Bomb || group == Group::AMR) return false;
    auto* gm = GM();
    if (!gm || !gm->m_CurrentSelectedMission) return false;
    const auto c = gm->m_CurrentSelectedMission->MissionCategory();
    return c == eMissionCategory::Progression || c == eMissionCategory::Boss ||
           c == eMissionCategory::Mini_Boss;
}

// The result is a zero-based index, with -1 for no record or no installed upgrade.
// GetMinUpgradeLevelForWeapon counts from 1 instead, so the two results are not interchangeable.
int UIManager::GetUpgradeLevel(const WeaponData& weapon, const WeaponLoadout* record,
                               eUprgradableProps prop) {
    if (!record || !record->WeaponUpgrades) return -1;
    const std::string key = record->WeaponUpgrades->Get(prop);
    if (key.empty()) return -1;
    return weapon.GetWeaponUpgradeIndex(prop, key);
}

// Finds the weakest installed upgrade, counted from 1: indexes 2, 0 and 3 become levels 3, 1 and
// 4, and the result is 1. Properties with no installed key are passed over and do not pull the
// result down. 0 means that nothing could be measured.
int UIManager::GetMinUpgradeLevelForWeapon(const std::string& weaponKey) const {
    auto* gm = GM();
    auto profile = Profile();
    if (!gm || !gm->m_dataWarehouse || !profile) return 0;
    auto record = profile->GetWeaponLoadoutForKey(weaponKey);
    if (!record || !record->WeaponUpgrades) return 0;
    auto weapon = gm->m_dataWarehouse->GetWeaponDataManager().GetWeaponWithUpgrade(
        weaponKey, record->WeaponUpgrades.get());
    if (!weapon) return 0;
    int lowest = 0;
    bool any = false;
    for (auto prop : weapon->GetAllPropertyTypesForWeapon()) {
        const std::string key = record->WeaponUpgrades->Get(prop);
        if (key.empty()) continue;
        const int level = weapon->GetWeaponUpgradeIndex(prop, key) + 1;
        // The first level is taken as it is, because comparing it with the initial 0 would keep
        // the minimum at 0.
        lowest = any ? std::min(lowest, level) : level;
        any = true;
    }
    return lowest;
}

// Gives the zero-based step the weapon is working toward. Uneven properties such as 1, 2, 2 give
// the highest, 2, which the others still have to reach. Even properties at 2 on a ladder of five
// steps give 3, and at the last step, 4, the result stays 4.
int UIManager::GetWeaponLockedAtLevel(const WeaponData* weapon, const WeaponLoadout* record) {
    if (!weapon || !record) return 0;
    const auto props = weapon->GetAllPropertyTypesForWeapon();
    if (props.empty()) return 0;
    std::vector<int> levels;
    for (auto prop : props) {
        const std::string key = record->WeaponUpgrades ? record->WeaponUpgrades->Get(prop) : "";
        const auto level = key.empty() ? nullptr : weapon->GetUpgrade(prop, key);
        // A property without a usable upgrade counts as -1, one below the first step, so a weapon
        // with no upgrades gives 0 when its ladder has steps.
        levels.push_back(level ? level->m_index : -1);
    }
    const int highest = *std::max_element(levels.begin(), levels.end());
    if (std::any_of(levels.begin(), levels.end(), [&](int v) { return v != levels.front(); })) return highest;
    // The ladder length is taken from the first property only, so this relies on the properties
    // having ladders of equal length.
    const auto ladder = weapon->GetWeaponUpgrades(props.front());
    const int last = ladder ? static_cast<int>(ladder->m_upgradeData.size()) - 1 : -1;
    return highest == last ? highest : highest + 1;
}

// Counts the installed keys that are the last key of some property and compares the count with the
// number of properties. With three properties, all three last keys must be installed. The count
// relies on last keys differing between properties. A weapon with no properties compares 0 with 0
// and counts as maxed.
bool UIManager::CheckForMaxedUpgrade(const WeaponLoadout& record) const {
    auto* gm = GM();
    if (!gm || !gm->m_dataWarehouse || !record.WeaponUpgrades) return false;
    auto weapon = gm->m_dataWarehouse->GetWeaponDataManager().GetWeaponForKey(record.WeaponKey);
    if (!weapon) return false;
    const auto props = weapon->GetAllPropertyTypesForWeapon();
    std::vector<std::string> lastKeys;
    for (auto prop : props) lastKeys.push_back(weapon->GetMaxWeaponUpgradeKey(prop));
    std::size_t matches = 0;
    for (const auto& installed : record.WeaponUpgrades->AllUpgrades)
        if (!installed.empty())
            matches += static_cast<std::size_t>(std::count(lastKeys.begin(), lastKeys.end(), installed));
    return matches == props.size();
}

int UIManager::GetPurchasedWeaponMaxTier(Group group) const {
    auto* gm = GM();
    auto profile = Profile();
    // Tier 1 is the floor, returned also when the player owns no weapon of the group or data is
    // missing.
    int best = 1;
    if (!gm || !gm->m_dataWarehouse || !profile) return best;
    for (const auto& owned : profile->GetWeaponsForType(group))
        if (owned)
            if (auto weapon = gm->m_dataWarehouse->GetWeaponDataManager().GetWeaponForKey(owned->WeaponKey))
                best = std::max(best, weapon->m_tierIndex);
    return best;
}

// Chooses the hint for a player who keeps losing the same mission. The equipped vehicle's slots
// are examined first, then the repeat count is matched against exact thresholds. With NLosses 3
// and ZLosses 2, the third repeat can suggest an upgrade and the fifth an empty slot or an
// upgrade; the fourth shows nothing.
eSuggestivePopType UIManager::IsSuggestivePopToShow(const std::string& missionKey) const {
    using P = eSuggestivePopType;
    auto* gm = GM();
    auto profile = Profile();
    if (!gm || !gm->m_dataWarehouse || !profile || missionKey != gm->m_SuggestiveMissionName) return P::None;
    auto& warehouse = *gm->m_dataWarehouse;
    auto mission = warehouse.m_missionDataManager.GetMissionForKey(missionKey);
    if (!mission || mission->MissionCategory() == eMissionCategory::Try_Before_Buy) return P::None;
    const bool lowAltitude = mission->RequiredVehicle() == eVehicleType::LOWALITITUDE;
    auto equipped = lowAltitude ? profile->EquippedLAVehicle() : profile->EquippedHAVehicle();
    auto vehicle =
        equipped ? warehouse.GetVehicleDataManager().GetVehicleForKey(equipped->VehicleKey) : nullptr;
    if (!vehicle) {
        engine::Debug::LogWarning("UIManager: no catalogue vehicle for the recommendation of " + missionKey);
        return P::None;
    }
    bool emptySlot = false, upgradable = false, atTier = true;
    for (const auto& slot : vehicle->m_weaponSlots) {
        const Group group = slot.MyWeaponType();
        auto record = profile->GetEquippedWeaponOfType(group);
        // An empty slot is only noted. It does not affect the tier test or the upgrade test, which
        // need a weapon.
        if (!record) {
            emptySlot = true;
            continue;
        }
        auto upgraded = warehouse.GetWeaponDataManager().GetWeaponWithUpgrade(record->WeaponKey,
                                                                              record->WeaponUpgrades.get());
        auto catalogue = warehouse.GetWeaponDataManager().GetWeaponForKey(record->WeaponKey);
        if (!upgraded || !catalogue) continue;
        // A threat rating that differs from the catalogue total is taken as room for an upgrade.
        if (upgraded->m_threatRating != catalogue->GetTotalThreatRatingForWeapon()) upgradable = true;
        // Bombs and AMR do not count toward the tier test, so a low-tier one does not suppress the
        // hint.
        if (group != Group::Bomb && group != Group::AMR && catalogue->m_tierIndex < gm->m_currentSeledtedTier)
            atTier = false;
    }
    const int n = gm->m_SuggestiveMissionRepeatCnt;
    if (n == NLosses && upgradable && atTier) return P::UpgradeWarning;
    // One weapon below the selected tier blocks every hint, at both thresholds.
    if (!atTier || n != NLosses + ZLosses) return P::None;
    // At the second threshold an empty slot takes precedence over an available upgrade, and the
    // required altitude decides which weapon is named.
    if (emptySlot) return lowAltitude ? P::WeaponWarning_AMR : P::WeaponWarning_Bomb;
    return upgradable ? P::UpgradeWarning : P::None;
}

bool UIManager::CheckForAllClusterComplete(int tier) const {
    auto* gm = GM();
    auto profile = Profile();
    if (!gm || !gm->m_dataWarehouse || !profile) return false;
    auto record = gm->m_dataWarehouse->m_missionDataManager.GetTierForIndex(tier);
    if (!record) return false;
    // Being in the last cluster is not enough, since its missions may still be open. The second
    // condition asks for those, and it is evaluated only once the last cluster is reached.
    return profile->GetCurrentClusterForTier(tier) >= record->m_clusterCount &&
           gm->CheckCompletedMissionsOfPlayer(eMissionCategory::Progression, tier, record->m_clusterCount);
}

int UIManager::GetCompletedMissionsOfCluster(int tier, int cluster) const {
    auto* gm = GM();
    auto profile = Profile();
    if (!gm || !gm->m_dataWarehouse || !profile) return 0;
    int count = 0;
    for (const auto& progress : profile->MissionProgressList()) {
        if (!progress || progress->m_tierIndex != tier || progress->m_clusterIndex != cluster) continue;
        for (const auto& key : progress->m_completedMissions) {
            auto mission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(key);
            // The mission's own cluster is checked as well as the record's, so keys unknown to the
            // warehouse or belonging to another cluster are not counted.
            if (mission && mission->ClusterIndex() == cluster) ++count;
        }
    }
    return count;
}

// True only when the number of completed missions equals missionCount exactly and the selected
// mission is a progression mission. With a missionCount of 5, four or six completed missions give
// false. Without a selected mission the answer is false before anything is counted.
bool UIManager::CheckCompletedClusterMissions(int tier, int missionCount, int cluster) const {
    auto* gm = GM();
    auto profile = Profile();
    if (!gm || !gm->m_dataWarehouse || !profile || !gm->m_CurrentSelectedMission) return false;
    for (const auto& progress : profile->MissionProgressList()) {
        if (!progress || progress->m_tierIndex != tier || progress->m_clusterIndex != cluster) continue;
        int inCluster = 0;
        for (const auto& key : progress->m_completedMissions) {
            auto mission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(key);
            if (mission && mission->ClusterIndex() == cluster) ++inCluster;
        }
        if (inCluster == missionCount &&
            gm->m_CurrentSelectedMission->MissionCategory() == eMissionCategory::Progression) {
            engine::Debug::LogError("UIManager: completed missions of the cluster: " +
                                    std::to_string(progress->m_completedMissionCount));
            return true;
        }
    }
    return false;
}

// A running discount shows the tag with a countdown and ends there. Otherwise the tag shows the
// item's offer text, if it has one. With neither, the tag is left in its present state rather than
// hidden, so a caller that reuses tags must reset them first.
void UIManager::ShowDiscount(const PaidObjectData* record, OffertagHandler* tag) {
    if (!record || !tag) return;
    auto item = record->PricingEntry();
    if (!item) return;
    struct OfferView {
        std::string Extra_2, Extra_3, Extra_4;
        bool isDiscounted = false;
    } view{item->Extra_2(), item->Extra_3(), item->Extra_4(), item->IsOnDiscount()};
    if (record->IsItemOnDiscount() && GeneralUtils::UtilityClass::HasOfferStarted(&view)) {
        tag->gameObject()->SetActive(true);
        tag->SetTimerValue(static_cast<float>(GeneralUtils::UtilityClass::GetTimeLeftInOffer(view)));
        return;
    }
    // The second lookup, with false, runs only when the first one finds no text.
    auto text = GeneralUtils::UtilityClass::GetItemText(view, true);
    if (!text) text = GeneralUtils::UtilityClass::GetItemText(view, false);
    if (!text) return;
    tag->gameObject()->SetActive(true);
    tag->SetOffer(*text, false);
}
