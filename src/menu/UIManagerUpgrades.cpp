// Owned weapons in the menus: installed and gate levels, the maxed test, property icons and the weapons
// a loadout may show.
#include "arsenal/ExclusiveDataItem.h"
#include "arsenal/WeaponLoadout.h"
#include "core/state/GlobalManager.h"
#include "menu/UIManager.h"

// The result is a zero-based style position in which -1 means nothing installed, so callers can
// add 1 to get the next level.
int UIManager::GetUpgradeLevel(const WeaponData* weapon, const WeaponLoadout* owned, eUprgradableProps prop) {
    if (!weapon || !owned || !owned->WeaponUpgrades) return -1;
    const std::string key = owned->WeaponUpgrades->Get(prop);
    if (key.empty()) return -1;
    const auto level = weapon->GetUpgrade(prop, key);
    return level ? level->Index() : -1;
}

// Lets a property run ahead only to the highest level any property has, until all are level.
// Levels 2, 1, 2 give 2; levels 1, 1, 1 on a ladder of four give 2, opening the next step; levels
// 3, 3, 3 on that ladder stay at 3.
int UIManager::GetWeaponLockedAtLevel(const WeaponData* weapon, const WeaponLoadout* owned) {
    if (!weapon || !owned) return 0;
    const auto props = weapon->GetAllPropertyTypesForWeapon();
    if (props.empty()) return 0;
    int highest = -1;
    bool allEqual = true;
    const int first = GetUpgradeLevel(weapon, owned, props.front());
    for (auto prop : props) {
        const int level = GetUpgradeLevel(weapon, owned, prop);
        allEqual = allEqual && level == first;
        highest = std::max(highest, level);
    }
    if (!allEqual) return highest;
    // The first property's ladder length stands for all properties here, so this relies on their
    // ladders being equally long.
    const auto ladder = weapon->GetWeaponUpgrades(props.front());
    const int length = ladder ? static_cast<int>(ladder->m_upgradeData.size()) : 0;
    return length == first + 1 ? first : first + 1;
}

// Compares installed keys with the last keys directly, without using level indexes. A weapon that
// offers no properties counts as maxed, while a missing record does not.
bool UIManager::CheckForMaxedUpgrade(const WeaponLoadout* owned) {
    auto* gm = GlobalManager::Get();
    if (!owned || !owned->WeaponUpgrades || !gm || !gm->m_dataWarehouse) return false;
    const auto weapon = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(owned->WeaponKey);
    if (!weapon) return false;
    for (auto prop : weapon->GetAllPropertyTypesForWeapon())
        if (owned->WeaponUpgrades->Get(prop) != weapon->GetMaxWeaponUpgradeKey(prop)) return false;
    return true;
}

engine::Sprite* UIManager::GetUpgradePopertyIcon(eUprgradableProps prop) const {
    for (const auto& pair : m_upgradeIcons)
        if (pair.m_upgradeProperty == prop) return pair.m_upgradePropertyIcon.get();
    return nullptr;
}

// Owned weapons without a catalogue record are passed over, and the floor of 1 also covers a
// player who owns none of the group.
int UIManager::GetPurchasedWeaponMaxTier(Group group) {
    auto* gm = GlobalManager::Get();
    int highest = 1;
    if (!gm || !gm->m_playerProfile || !gm->m_dataWarehouse) return highest;
    for (const auto& owned : gm->m_playerProfile->GetWeaponsForType(group))
        if (auto weapon = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(owned->WeaponKey))
            highest = std::max(highest, weapon->m_tierIndex);
    return highest;
}

// Packs and crates are looked up for the player's current tier. Any other type leaves the key list
// empty, so the search fails and the item is not on offer.
bool UIManager::CanShowExclusive(const ExclusiveDataItem& entry) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !gm->m_dataWarehouse) return false;
    const int tier = gm->m_playerProfile->CurrentTierIndex();
    using T = ExclusiveItemDataManager::eExclusiveType;
    std::vector<std::string> keys;
    if (entry.m_exclusiveType == T::PACKS)
        keys = gm->m_dataWarehouse->m_packsDataManager.GetPackKeysForTier(tier);
    else if (entry.m_exclusiveType == T::GATCHA)
        keys = gm->m_dataWarehouse->m_gatchaDataManager.GetGatchaPackKeysForTier(tier);
    // Events: the running league is not known to the menus yet, so no event is on offer.
    return std::find(keys.begin(), keys.end(), entry.m_containerKey) != keys.end();
}

// Returns a new list in the original order, dropping null entries. Without a global manager no
// weapon counts as exclusive or owned, leaving just the tier and store tests.
std::vector<std::shared_ptr<WeaponData>> UIManager::RemoveTierLockedWeapons(
    const std::vector<std::shared_ptr<WeaponData>>& list, int tierIndex) {
    auto* gm = GlobalManager::Get();
    std::vector<std::shared_ptr<WeaponData>> out;
    for (const auto& weapon : list) {
        if (!weapon) continue;
        const auto exclusive = gm && gm->m_exclsvItemManager
                                   ? gm->m_exclsvItemManager->GetExclusiveItemData(
                                         weapon->m_key, TypeInfoScript::eItemType::None)
                                   : nullptr;
        // This comes before the ownership test, so an exclusive weapon that is not on offer is
        // left out even if the player owns it.
        if (exclusive && !CanShowExclusive(*exclusive)) continue;
        const bool owned = gm && gm->m_playerProfile && gm->m_playerProfile->IsWeaponBought(weapon->m_key);
        // At tier 3, a weapon unlocking at tier 4 is kept only if owned.
        if (owned || (tierIndex >= weapon->UnlockAtTier() && weapon->CanBeShownInStore()))
            out.push_back(weapon);
    }
    return out;
}
