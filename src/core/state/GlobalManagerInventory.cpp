/*
 * Grants currency, experience and equipment to the player's profile, and derives from that profile
 * the aircraft and weapons used in a mission. Holder and single-item grants meet in AddCurrency,
 * which caps intel, marks the profile unsaved and announces the change. The profile names
 * equipment by key; the loadout getters join those keys with the catalogue in m_dataWarehouse and
 * the player's upgrades. The current aircraft has to be refreshed before its weapons, because the
 * weapon list is built from that aircraft's slots. Without a profile, grants do nothing and
 * lookups come back empty.
 */
#include <algorithm>
#include <limits>

#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/CurrencyItem.h"
#include "core/persistence/ObjectCopier.h"
#include "core/persistence/PlayerData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/shared/eCurrencyType.h"
#include "core/shared/eVehicleType.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/Debug.h"
#include "engine/tween/TweenAnimation.h"
#include "plugins/foundation/Debug.h"
#include "pvp/BaseUpgradeLevels.h"

using Log = KVUtils::Diagnostics::Debug;
using Consumable = TypeInfoScript::ConsumableType;

// ---------------------------------------------------------------------------------------------------------
// Wallet and experience.

std::optional<EconomyUpgradeLevels> GlobalManager::EconomyEntry() const {
    // An empty result means that no cap is known, whether the warehouse, the profile or its
    // upgrade record is missing. AddCurrency and AddUncollectedIntel then log a warning and add
    // without the economy limit.
    if (!m_dataWarehouse || !m_playerProfile || !m_playerProfile->m_economyUpgrade) return std::nullopt;
    return m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
        m_playerProfile->m_economyUpgrade->m_upgradeKey);
}

// Intel is cut to the room left in the vault. With a capacity of 1000 and 900 held, a grant of 250
// becomes 100; with 1000 or more held it becomes 0, so a wallet above capacity keeps what it has.
void GlobalManager::AddCurrency(const CurrencyHolder& holder) {
    if (!m_playerProfile) return;
    // The cut is written into a clone, since the holder belongs to the caller and may be a
    // mission's own reward record.
    auto copy = ObjectCopier::Clone(&holder);
    auto wallet = m_playerProfile->Wallet();
    if (!wallet) {
        wallet = std::make_shared<CurrencyHolder>();
        m_playerProfile->SetWallet(wallet);
    }
    // Worked out in a wider type: a balance owed deep below zero or a large grant must not wrap.
    const long long w = wallet->m_intelCurrency;
    if (auto economy = EconomyEntry()) {
        const long long c = economy->m_vaultCapacity;
        if (w >= c)
            copy->m_intelCurrency = 0;
        else if (c - w < copy->m_intelCurrency)
            copy->m_intelCurrency = static_cast<int>(c - w);
    } else {
        engine::Debug::LogWarning(
            "GlobalManager: no economy entry for the player's base; intel is not capped");
    }
    // Protects the int balance itself, which matters most when no vault cap applied. With
    // 2147483000 held the room is 647; with a negative balance the room exceeds the int range and
    // the test below cannot be true.
    const long long room = std::numeric_limits<int>::max() - w;
    if (copy->m_intelCurrency > room) copy->m_intelCurrency = static_cast<int>(room);
    wallet->AddCurrency(*copy);
    m_playerProfile->MarkUnsaved();
    // Sent last, so that a listener reading the wallet finds the new balance.
    MessageManagerScript::RefreshPlayerProfileEvent();
}

// Wraps one typed amount in a holder so that it takes the same capped path as a mixed grant. A
// type without a balance field is logged, and the holder then goes on without an amount from this
// item.
void GlobalManager::AddCurrencyItem(const CurrencyItem& item) {
    CurrencyHolder holder;
    if (int* field = CurrencyByType::BalanceField(holder, item.type))
        *field = item.value;
    else
        Log::Log("undefined type of currency");
    AddCurrency(holder);
}

// Adds straight to the wallet, without the vault cap of AddCurrency: 900 held plus 250 gives 1150
// whatever the capacity. Other currency types are ignored, and a missing wallet is not created.
void GlobalManager::AddIntelCurrecny(const CurrencyItem& item) {
    if (item.type != eCurrencyType::INTEL || !m_playerProfile || !m_playerProfile->Wallet()) return;
    m_playerProfile->Wallet()->m_intelCurrency += item.value;
    m_playerProfile->MarkUnsaved();
    MessageManagerScript::RefreshPlayerProfileEvent();
}

// The uncollected amount has a limit of its own, m_intellLimit, apart from the vault capacity.
// With a limit of 500, 480 plus 50 is stored as 500.
void GlobalManager::AddUncollectedIntel(float amount) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    // By key: the economy record's tier index stays 1 while its key follows the base.
    auto entry = EconomyEntry();
    m_playerProfile->MarkUnsaved();
    float& u = m_playerProfile->m_uncollectedIntel;
    if (!entry) {
        engine::Debug::LogWarning(
            "GlobalManager: no economy entry for the player's base; intel is not capped");
        u += amount;
        return;
    }
    const float limit = static_cast<float>(entry->m_intellLimit);
    u = u + amount < limit ? u + amount : limit;
}

// The number of rows in the player table serves as the top level: with 30 rows, level 30 and above
// count as reached. Missing data also answers false, so a caller has to test for that itself.
bool GlobalManager::HasPlayerReachedMaxLevel() const {
    if (!m_playerProfile || !m_dataWarehouse) return false;
    return m_playerProfile->PlayerData()->m_level >=
           static_cast<int>(m_dataWarehouse->m_playerDataManager.m_playerDataArr.size());
}

// Raises the experience and refreshes the rank name from the level as it stands. The level itself
// moves in CheckAndTriggerLevelUp, which has to run afterwards. At the top level nothing is added.
void GlobalManager::AddPlayerXp(int amount) {
    if (!m_playerProfile || !m_dataWarehouse || HasPlayerReachedMaxLevel()) return;
    auto data = m_playerProfile->PlayerData();
    data->m_xpAmount += amount;
    data->m_rankName =
        m_dataWarehouse->m_playerDataManager.GetRankForLevel(data->m_level).value_or(data->m_rankName);
    m_playerProfile->SavePlayerXpData();
}

// The level is looked up from the experience total rather than counted up, so one large grant can
// pass several levels at once, and a second call with the same total returns false.
bool GlobalManager::CheckAndTriggerLevelUp() {
    if (!m_playerProfile || !m_dataWarehouse) return false;
    auto data = m_playerProfile->PlayerData();
    const int level = m_dataWarehouse->m_playerDataManager.GetLevelForXP(data->m_xpAmount);
    if (level == data->m_level) return false;
    data->m_level = level;
    // The new level's reward is owed until its claim, in the same save as the level.
    if (level > 1) data->m_levelUpRewardOwed = true;
    m_playerProfile->MarkUnsaved();
    m_playerProfile->SavePlayerLevelData();
    return true;
}

// Only the flag is stored, not the reward, which is looked up again from the experience total. A
// level without a reward clears the flag as well, or it would stay owed at every later call.
void GlobalManager::PayOwedLevelUpReward() {
    auto data = m_playerProfile ? m_playerProfile->PlayerData() : nullptr;
    if (!data || !data->m_levelUpRewardOwed || !m_dataWarehouse) return;
    const auto reward = m_dataWarehouse->m_playerDataManager.GetRewardForXP(data->m_xpAmount);
    Log::Log("GlobalManager: paying the reward of level " + std::to_string(data->m_level) +
             ", reached before the game ended");
    if (reward) AddCurrency(*reward);
    data->m_levelUpRewardOwed = false;
    m_playerProfile->MarkUnsaved();
    SaveChangedProfile();
    NoteLocalChange(true);
}

// Two records of the equipped aircraft may exist, the equipped one and the owned one, and both
// have to gain the experience. Any type but LOWALITITUDE selects the high-altitude aircraft.
void GlobalManager::AddVehicleXp(int amount, eVehicleType type) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    auto loadout = type == eVehicleType::LOWALITITUDE ? m_playerProfile->EquippedLAVehicle()
                                                      : m_playerProfile->EquippedHAVehicle();
    if (!loadout) return;
    // After an equip in this run the equipped record is the owned one itself, which the profile's own
    // step below raises: only a separate equipped record (one read from the store) is raised here.
    const auto& owned = m_playerProfile->OwnedVehicles();
    // The search compares pointers, not keys, because the question is whether both are one object.
    // If they were and both steps ran, a gain of 50 on 100 would end at 200 instead of 150.
    if (std::find(owned.begin(), owned.end(), loadout) == owned.end()) {
        loadout->VehicleXp += amount;
        const auto& vehicles = m_dataWarehouse->m_vehicleDataManager;
        auto entry = vehicles.GetVehicleForKey(loadout->VehicleKey);
        auto table = entry ? m_dataWarehouse->m_vehicleProgressionManager.GetVehicleProgressionDataForKey(
                                 entry->m_xpTableKey)
                           : nullptr;
        // Without a catalogue entry or a progression table the experience is kept and the level
        // stays as it was.
        if (table) loadout->VehicleLevel = table->GetLevel(loadout->VehicleXp);
    }
    m_playerProfile->AddVehicleXP(loadout->VehicleKey, amount, m_dataWarehouse->m_vehicleDataManager,
                                  m_dataWarehouse->m_vehicleProgressionManager);
}

// Differs in name from AddVehicleXp only by the case of the last letter; this one takes the
// aircraft type from the profile's last used vehicle.
void GlobalManager::AddVehicleXP(int amount) {
    AddVehicleXp(amount, GetLastUsedVehicleType());
}

// No mark of the payment is kept here, so each call pays the selected mission's reward again.
void GlobalManager::GiveRewardsToPlayer() {
    if (!m_CurrentSelectedMission) return;
    auto& reward = m_CurrentSelectedMission->MissionReward();
    AddCurrency(reward.CurrencyReward());
    AddPlayerXp(reward.PlayerXPReward());
    AddVehicleXP(reward.VehicleXPReward());
}

// ---------------------------------------------------------------------------------------------------------
// Inventory and loadout.

std::shared_ptr<WeaponData> GlobalManager::CatalogueWeaponWithUpgrades(const std::string& key) const {
    // A weapon the player does not own is still looked up, with null upgrades, so a result is no
    // proof of ownership.
    if (!m_dataWarehouse || !m_playerProfile) return nullptr;
    auto owned = m_playerProfile->GetWeaponLoadoutForKey(key);
    return m_dataWarehouse->m_weaponDataManager.GetWeaponWithUpgrade(
        key, owned ? owned->WeaponUpgrades.get() : nullptr);
}

void GlobalManager::AddVehicleToInventory(const std::string& key) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    if (auto v = m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(key))
        m_playerProfile->AddVehicleToInventory(*v);
    else
        engine::Debug::LogWarning("GlobalManager: no catalogue aircraft " + key);
}

void GlobalManager::AddWeaponToInventory(const std::string& key) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    if (auto w = m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(key))
        m_playerProfile->AddWeaponToInventory(*w);
    else
        engine::Debug::LogWarning("GlobalManager: no catalogue weapon " + key);
}

void GlobalManager::SetEquippedWeapon(const std::string& key) {
    if (m_playerProfile) m_playerProfile->SetEquippedWeapon(key);
}

eVehicleType GlobalManager::GetLastUsedVehicleType() const {
    return m_playerProfile ? m_playerProfile->LastUsedVehicleType() : eVehicleType::ANY;
}

void GlobalManager::SetLastUsedVehicleType(eVehicleType type) {
    if (m_playerProfile) m_playerProfile->SetLastUsedVehicleType(type);
}

// Any type but HIGHALTITUDE, ANY included, reads the low-altitude aircraft.
std::shared_ptr<VehicleData> GlobalManager::GetPlayerEquippedVehicleByType(eVehicleType type) const {
    if (!m_playerProfile || !m_dataWarehouse) return nullptr;
    auto loadout = type == eVehicleType::HIGHALTITUDE ? m_playerProfile->EquippedHAVehicle()
                                                      : m_playerProfile->EquippedLAVehicle();
    if (!loadout) return nullptr;
    return m_dataWarehouse->m_vehicleDataManager.GetVehicleWithUpgrade(loadout->VehicleKey,
                                                                       loadout->UpgradeKey);
}

// m_currentEquippedVehicle is a cached result, so this has to run again after an equip or a change
// of the last used type. It may become null, which leaves the weapon list empty.
void GlobalManager::RefreshVehicleLoadout() {
    m_currentEquippedVehicle = GetPlayerEquippedVehicleByType(GetLastUsedVehicleType());
}

// Rebuilds the member list on each call and returns a reference to it, so a caller that needs the
// result beyond the next refresh must copy it.
const GlobalManager::WeaponList& GlobalManager::GetCurrentEquippedWeapons() {
    m_currentVehicleEquippedWeaponsData.clear();
    if (!m_currentEquippedVehicle || !m_playerProfile) return m_currentVehicleEquippedWeaponsData;
    for (const auto& slot : m_currentEquippedVehicle->m_weaponSlots) {
        auto equipped = m_playerProfile->GetEquippedWeaponOfType(slot.m_myWeponType);
        // A slot adds nothing if no weapon of its type is equipped or the equipped one is not
        // owned. The list can therefore be shorter than the slots, and a position in it is not a
        // slot number.
        if (!equipped || !m_playerProfile->GetWeaponLoadoutForKey(equipped->WeaponKey)) continue;
        if (auto w = CatalogueWeaponWithUpgrades(equipped->WeaponKey))
            m_currentVehicleEquippedWeaponsData.push_back(w);
    }
    return m_currentVehicleEquippedWeaponsData;
}

// A stop acts on the given animation at once. A start stores it in m_varTweenAnimation, where the
// delayed call finds it; the string given to Invoke has to match that method's name.
void GlobalManager::StartStopTweenAnimation(engine::TweenAnimation* animation, bool start, bool immediate) {
    if (!animation) return;
    if (!start) {
        animation->Rewind();
        animation->Pause();
        return;
    }
    m_varTweenAnimation = animation;
    if (immediate)
        animation->Play();
    else
        Invoke("StartTweenAnimation", 0.1f);
}

void GlobalManager::StartTweenAnimation() {
    if (auto* tween = m_varTweenAnimation.get()) tween->Play();
}

void GlobalManager::RefreshWeaponLoadout() {
    GetCurrentEquippedWeapons();
}

void GlobalManager::RefreshVehicleWeaponLoadout() {
    RefreshVehicleLoadout();
    RefreshWeaponLoadout();
}

// Stores the aircraft under its type and makes that type the last used one, so the refresh below
// settles on the same aircraft. Another type stores nothing, but the in-mission data is still
// rebuilt.
void GlobalManager::SetEquippedHAORLAVehicle(const std::string& key, eVehicleType type) {
    if (!m_playerProfile) return;
    if (type == eVehicleType::LOWALITITUDE) {
        m_playerProfile->SetEquippedVehicleLA(key);
        m_playerProfile->SetLastUsedVehicleType(type);
    } else if (type == eVehicleType::HIGHALTITUDE) {
        m_playerProfile->SetEquippedVehicleHA(key);
        m_playerProfile->SetLastUsedVehicleType(type);
    }
    m_inGamePlayerVehicle = GetPlayerEquippedVehicleByType(type);
    // The mission's weapons are those of the aircraft just equipped, so the loadout is refreshed first.
    RefreshVehicleWeaponLoadout();
    m_inGamePlayerWeapons = m_currentVehicleEquippedWeaponsData;
}

void GlobalManager::SetInGamePlayerVehicle(eVehicleType type) {
    m_inGamePlayerVehicle = GetPlayerEquippedVehicleByType(type);
}

void GlobalManager::SetInGamePlayerWeapons() {
    RefreshVehicleWeaponLoadout();
    // The list is copied, so later refreshes of the current list do not change which weapons the
    // mission has.
    m_inGamePlayerWeapons = m_currentVehicleEquippedWeaponsData;
}

// The argument must not be m_inGamePlayerWeapons itself, as the clear would empty it before it is
// read.
void GlobalManager::ClearAndAddInGamePlayerWeaponsList(const WeaponList& weapons) {
    m_inGamePlayerWeapons.clear();
    m_inGamePlayerWeapons.insert(m_inGamePlayerWeapons.end(), weapons.begin(), weapons.end());
}

// Unlike GetCurrentEquippedWeapons, this ignores the aircraft's slots and leaves the cached list
// untouched.
GlobalManager::WeaponList GlobalManager::GetEquippedWeaponsList() const {
    WeaponList out;
    if (!m_playerProfile) return out;
    for (const auto& w : m_playerProfile->EquippedWeapons())
        if (w)
            if (auto d = CatalogueWeaponWithUpgrades(w->WeaponKey)) out.push_back(d);
    return out;
}

// Reads the cached list as it stands, so a refresh has to come first. There is one entry per
// weapon, so a group can appear twice.
std::vector<GlobalManager::Group> GlobalManager::GetAllEquippedWeaponType() const {
    std::vector<Group> out;
    for (const auto& w : m_currentVehicleEquippedWeaponsData)
        if (w) out.push_back(w->m_myType);
    return out;
}

bool GlobalManager::IsActiveConsumable(Consumable type) {
    return type == Consumable::LA_MISSILESTRIKE || type == Consumable::HA_AIRSTRIKE;
}

std::string GlobalManager::GetDurevov1Name(Consumable type) {
    if (type == Consumable::LA_MISSILESTRIKE) return "SOLCannon";
    if (type == Consumable::HA_AIRSTRIKE) return "AirStrike";
    return "EAirStrike";
}

// A group without a translation key gives nullopt, which the caller has to handle.
std::optional<std::string> GlobalManager::GetWeaponClassNameByWeaponGroup(Group group) {
    switch (group) {
        case Group::Machinegun:
            return LocalizationManager::GetTranslation("KEY_machinegun");
        case Group::Cannon:
            return LocalizationManager::GetTranslation("KEY_cannon");
        case Group::Rocket:
            return LocalizationManager::GetTranslation("KEY_rocket");
        case Group::Missile:
            return LocalizationManager::GetTranslation("KEY_missile");
        case Group::Bomb:
            return LocalizationManager::GetTranslation("KEY_bomb");
        case Group::AMR:
            return LocalizationManager::GetTranslation("KEY_amr");
        default:
            return std::nullopt;
    }
}
